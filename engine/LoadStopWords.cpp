#include <new>
#include <stdexcept>

#include "engine/Messages.h"
#include "engine/ResultorEngine.h"
#include "text/StdioFile.h"

namespace {

#ifdef _WIN32
constexpr char kPathSeparator = '\\';
#else
constexpr char kPathSeparator = '/';
#endif

// A list of a million names is far smaller; beyond this a file is not a stop-word list.
constexpr long long kMaxStopWordFileSize = 16ll << 20;

// The words read so far stay in use; the user learns that the list is incomplete.
void ReportIncompleteRead(CResultOwner& owner, const CString& path) {
  owner.ShowMessage(IncompleteReadText(path), owner.GetApplicationName(),
                    CResultOwner::MessageIcon::Information);
}

}  // namespace

CResultorEngine::StopWordsLoad CResultorEngine::LoadStopWords() {
  const CString executable = m_owner.GetModuleFileName();
  if (executable.IsEmpty()) {
    // Then the bare name below is looked up in the current directory.
    m_owner.ShowMessage(kModulePathFailedText, m_owner.GetApplicationName(),
                        CResultOwner::MessageIcon::Information);
  }
  const CString directory = executable.Left(executable.ReverseFind(kPathSeparator) + 1);
  // Not named by the user: a pipe or a device here counts as missing.
  return LoadStopWordsFile(directory + "stopwords.dat", CStdioFile::modeRead);
}

CResultorEngine::StopWordsLoad CResultorEngine::LoadStopWordsFrom(const CString& path) {
  return LoadStopWordsFile(path, NamedFileFlags());
}

CResultorEngine::StopWordsLoad CResultorEngine::LoadStopWordsFile(const CString& path,
                                                                  unsigned openFlags) {
  try {
    CStdioFile file;
    if (!file.Open(path, openFlags)) return StopWordsLoad::NotOpened;
    file.SetReadLimit(kMaxStopWordFileSize);
    CString line;
    while (file.ReadString(line)) {
      // An empty entry matches nothing, so it need not be stored.
      if (!line.IsEmpty()) m_stopWords.Add(line);
    }
    file.Close();
  } catch (const CFileException&) {
    ReportIncompleteRead(m_owner, path);
  } catch (const std::length_error&) {
    ReportIncompleteRead(m_owner, path);
  } catch (const std::bad_alloc&) {
    // Emptied, so that the dialog gets the memory back and stays usable.
    m_stopWords = CStringArray();
    m_owner.ShowMessage(NotEnoughMemoryText(path), m_owner.GetApplicationName(),
                        CResultOwner::MessageIcon::Error);
    return StopWordsLoad::OutOfMemory;
  }
  return StopWordsLoad::Loaded;
}
