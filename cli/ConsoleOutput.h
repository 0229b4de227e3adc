#pragma once

#include <cstdio>
#include <string_view>

// Writes `bytes` to `stream`; false when the write failed. On Windows a stream that is a console
// gets the text as UTF-16 through the console's own call, so that every character shows whatever
// the console's code page is: each line that is valid UTF-8 as UTF-8, any other as Windows-1252,
// the rule every output uses. A file or a pipe gets the bytes as they are, on every system.
bool WriteOutput(std::FILE* stream, std::string_view bytes);
