#include "ResultorEngine.h"
#include "StdioFile.h"

namespace {

#ifdef _WIN32
constexpr char kPathSeparator = '\\';
#else
constexpr char kPathSeparator = '/';
#endif

}  // namespace

void CResultorEngine::LoadStopWords() {
  const CString executable = m_owner.GetModuleFileName();
  if (executable.IsEmpty()) {
    // Then the bare name below is looked up in the current directory.
    m_owner.ShowMessage("Failed to get module .exe path.", m_owner.GetApplicationName(),
                        CResultOwner::MessageIcon::Information);
  }
  const CString directory = executable.Left(executable.ReverseFind(kPathSeparator) + 1);
  LoadStopWordsFrom(directory + "stopwords.dat");
}

bool CResultorEngine::LoadStopWordsFrom(const CString& path) {
  CStdioFile file;
  if (!file.Open(path, CStdioFile::modeRead)) return false;
  try {
    CString line;
    while (file.ReadString(line)) m_stopWords.Add(line);
    file.Close();
  } catch (const CFileException&) {
    // The words read so far stay in use; the user learns that the list is incomplete.
    m_owner.ShowMessage("The file " + path + " could not be read completely",
                        m_owner.GetApplicationName(), CResultOwner::MessageIcon::Information);
  }
  return true;
}
