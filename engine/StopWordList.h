#pragma once

#include <vector>

#include "engine/Messages.h"
#include "text/CStringArray.h"

// How loading a stop-word file ended. A file read only in part (a read error, or more than
// 16 MiB) counts as loaded and keeps the words before that point; running out of memory
// empties the list. Either comes with a message for the user; a file that cannot be opened
// (missing, or no regular file) does not.
enum class StopWordsLoad { Loaded, NotOpened, OutOfMemory };

struct LoadedStopWords {
  CStringArray words;
  StopWordsLoad outcome = StopWordsLoad::Loaded;
  std::vector<Message> messages;  // in the order the user is to see them
};

// The non-empty lines of `path`, in file order.
LoadedStopWords LoadStopWordFile(const CString& path);

// "stopwords.dat" in the folder of `executablePath`; the empty path, which means the platform
// could not tell it, is reported and the bare name is tried in the current directory.
LoadedStopWords LoadStopWordsBeside(const CString& executablePath);
