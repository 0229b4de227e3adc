#include <algorithm>
#include <stdexcept>
#include <vector>

#include "Patterns.h"
#include "RegEx.h"
#include "ResultorEngine.h"
#include "StdioFile.h"

namespace {

constexpr char kNoInfo[] = "Sorry, no info could be found.";
constexpr char kFileOpenFailedCaption[] = "File Open Failed";

// The document's lines, each followed by one LF. A failed open is raised like a read error:
// an unreadable document must not pass for one that reports no game.
CString ReadDocument(const CString& path) {
  CStdioFile file;
  if (!file.Open(path, CStdioFile::typeText)) throw CFileException(path);
  // Refused before reading, so that an oversized file costs no time and no memory.
  if (file.GetLength() > static_cast<long long>(CString::kMaxLength)) {
    throw std::length_error("document too large");
  }
  CString text;
  // Room for the whole file and a final LF, so that the text is never copied while it grows.
  text.Preallocate(static_cast<int>(
      std::min(file.GetLength() + 1, static_cast<long long>(CString::kMaxLength))));
  file.ReadText(text);
  file.Close();
  return text;
}

}  // namespace

int CResultorEngine::ProcessDocument(CString path) {
  if (path.IsEmpty()) return 0;
  m_owner.SetResultText(CString());
  try {
    const CString report = BuildReport(ReadDocument(path));
    m_owner.SetResultText(report.IsEmpty() ? CString(kNoInfo) : report);
    return 1;
  } catch (const CFileException&) {
    m_owner.ShowMessage("The file " + path + " could not be opened for reading",
                        kFileOpenFailedCaption, CResultOwner::MessageIcon::Error);
  } catch (const std::length_error&) {
    m_owner.ShowMessage("The file " + path + " is too large to analyse",
                        m_owner.GetApplicationName(), CResultOwner::MessageIcon::Error);
  } catch (const RegExWorkLimitExceeded&) {
    m_owner.ShowMessage("The file " + path + " is too complex to analyse",
                        m_owner.GetApplicationName(), CResultOwner::MessageIcon::Error);
  }
  return 0;
}

CString CResultorEngine::BuildReport(const CString& text) const {
  std::vector<CString> statements;
  RegEx(kStatementPattern, false).Grep(statements, text);
  CString report;
  for (const CString& statement : statements) report += ReportEntry(statement);
  return report;
}

// The four lines and the empty line that a statement adds to the report; empty when the
// statement yields no score or no two teams.
CString CResultorEngine::ReportEntry(const CString& statement) const {
  CString score;
  if (!ExtractScore(statement, score)) return CString();
  CString teams;
  if (!ExtractTeams(statement, teams, score)) return CString();
  CString entry = "Related Statement: ";
  entry += statement;
  entry += "\r\nTeams: ";
  entry += teams;
  entry += "\r\nScore: ";
  entry += score;
  entry += "\r\n";
  entry += DecideWinner(score, teams);
  entry += "\r\n\r\n";
  return entry;
}
