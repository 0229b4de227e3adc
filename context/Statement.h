#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The longest statement of a context entry, so that a report stays within a fixed multiple of
// its document however many results one sentence holds.
inline constexpr std::size_t kMaxStatementLength = 600;

// The statement of the result whose score is `score`, a piece of `sentence`: the sentence itself
// when it is at most kMaxStatementLength bytes long; else the whole words around the score that
// fit, with "..." where the sentence was cut, written into `buffer`. A score longer than the
// bound is kept whole.
std::string_view StatementOf(std::string_view sentence, std::string_view score,
                             std::string& buffer);
