#include <algorithm>
#include <new>
#include <stdexcept>
#include <vector>

#include "Messages.h"
#include "Patterns.h"
#include "RegEx.h"
#include "ResultorEngine.h"
#include "StdioFile.h"

namespace {

constexpr char kNoInfo[] = "Sorry, no info could be found.";

// The document's lines, each followed by one LF. A failed open is raised like a read error:
// an unreadable document must not pass for one that reports no game.
CString ReadDocument(const CString& path) {
  CStdioFile file;
  if (!file.Open(path, CStdioFile::typeText)) throw CFileException(path);
  // Refused before reading, so that an oversized file costs no time and no memory. The text
  // holds an LF after the last line, which the file may lack.
  if (file.GetLength() + 1 > static_cast<long long>(CString::kMaxLength)) {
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
    m_owner.ShowMessage(CannotOpenFileText(path), kFileOpenFailedCaption,
                        CResultOwner::MessageIcon::Error);
  } catch (const std::length_error&) {
    m_owner.ShowMessage(TooLargeText(path), m_owner.GetApplicationName(),
                        CResultOwner::MessageIcon::Error);
  } catch (const RegExWorkLimitExceeded&) {
    m_owner.ShowMessage(TooComplexText(path), m_owner.GetApplicationName(),
                        CResultOwner::MessageIcon::Error);
  } catch (const std::bad_alloc&) {
    // The text and the report are gone by now, which leaves room for the message.
    m_owner.ShowMessage(NotEnoughMemoryText(path), m_owner.GetApplicationName(),
                        CResultOwner::MessageIcon::Error);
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
