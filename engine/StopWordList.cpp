#include "engine/StopWordList.h"

#include <new>
#include <stdexcept>

#include "text/FilePath.h"
#include "text/StdioFile.h"

namespace {

// A list of a million names is far smaller; beyond this a file is not a stop-word list.
constexpr long long kMaxStopWordFileSize = 16ll << 20;

}  // namespace

LoadedStopWords LoadStopWordFile(const CString& path, NamedFiles named) {
  LoadedStopWords loaded;
  try {
    CStdioFile file;
    if (!file.Open(path, named == NamedFiles::StreamsToo ? CStdioFile::readStreams
                                                         : CStdioFile::modeRead)) {
      loaded.outcome = StopWordsLoad::NotOpened;
      return loaded;
    }
    file.SetReadLimit(kMaxStopWordFileSize);
    CString line;
    while (file.ReadString(line)) {
      // An empty entry matches nothing, so it need not be stored.
      if (!line.IsEmpty()) loaded.words.Add(line);
    }
    file.Close();
  } catch (const CFileException&) {
    // The words read so far stay in use; the user learns that the list is incomplete.
    loaded.messages.push_back({IncompleteReadText(path), CString(), MessageIcon::Information});
  } catch (const std::length_error&) {
    loaded.messages.push_back({IncompleteReadText(path), CString(), MessageIcon::Information});
  } catch (const std::bad_alloc&) {
    // Emptied, so that the program gets the memory back and stays usable.
    loaded.words = CStringArray();
    loaded.outcome = StopWordsLoad::OutOfMemory;
    loaded.messages.push_back({NotEnoughMemoryText(path), CString(), MessageIcon::Error});
  }
  return loaded;
}

LoadedStopWords LoadStopWordsBeside(const CString& executablePath) {
  // Not named by the user: a pipe or a device here counts as missing.
  LoadedStopWords loaded = LoadStopWordFile(FolderOf(executablePath) + "stopwords.dat");
  if (executablePath.IsEmpty()) {
    loaded.messages.insert(loaded.messages.begin(),
                           {kModulePathFailedText, CString(), MessageIcon::Information});
  }
  return loaded;
}
