#pragma once

#include <string_view>
#include <vector>

// The sentences of a text, in order, each trimmed of white space. A line end always ends one
// (headlines and result lines stand on lines of their own); inside a line a sentence ends at
// ".", "!" or "?" (and any closing quote) before white space and a capital, a quote or a digit,
// unless the word before the stop is an initial or a short title such as "St" or "Mr".
std::vector<std::string_view> SplitSentences(std::string_view text);
