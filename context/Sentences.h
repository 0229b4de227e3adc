#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

// The longest piece of a sentence that is read as one: a longer run without a sentence's end is
// no prose, and is read in pieces cut at white space, so that the time and the memory a sentence
// takes stay bounded.
inline constexpr std::size_t kMaxSentenceLength = 32 * 1024;

// A line ends at LF and at a lone CR, as a statement does (the document's reader has made each
// CR LF an LF).
inline bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// The sentences of a text, in order, each trimmed of white space. A line end (LF or a lone CR)
// always ends one (headlines and result lines stand on lines of their own); inside a line a
// sentence ends at ".", "!" or "?" (and any closing quote) before white space and a capital, a
// quote or a digit, unless the word before the stop is an initial or a short title such as "St"
// or "Mr". A sentence longer than kMaxSentenceLength comes in pieces.
std::vector<std::string_view> SplitSentences(std::string_view text);

// The same for one line, each sentence handed over as it is found; false from `onSentence`
// stops the split, and then this returns false.
bool ForEachSentence(std::string_view line,
                     const std::function<bool(std::string_view sentence)>& onSentence);
