#include <new>
#include <stdexcept>

#include "engine/DataFileBeside.h"
#include "engine/Messages.h"
#include "engine/ResultorEngine.h"
#include "text/StdioFile.h"

namespace {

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
  return LoadStopWordsFrom(DataFileBeside(executable, "stopwords.dat"));
}

CResultorEngine::StopWordsLoad CResultorEngine::LoadStopWordsFrom(const CString& path) {
  try {
    CStdioFile file;
    if (!file.Open(path, CStdioFile::modeRead)) return StopWordsLoad::NotOpened;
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
