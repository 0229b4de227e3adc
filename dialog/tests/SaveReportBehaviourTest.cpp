// "Save Report As..." through the behaviour: the report on screen, in each file type, written by
// the command's printers; when it may be saved; and each failure as one message.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "context/Analyses.h"
#include "dialog/DialogBehaviour.h"
#include "dialog/ReportSave.h"
#include "dialog/tests/FakeView.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Calls = std::vector<std::string>;

// Two statements on two lines, with a full stop after the first. Each one becomes one report
// entry: Leeds beats Hull 2-1, and York and Bury draw 0-0.
constexpr char kWeekend[] = "Leeds 2-1 Hull.\nYork 0-0 Bury";

// Binary mode keeps CR LF pairs as they are. A file that cannot be opened reads as an empty
// string.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A Windows path's backslashes as JSON writes them.
std::string InJson(const std::string& text) {
  // Only backslashes are doubled, so C:\a\b.txt becomes C:\\a\\b.txt; a path without backslashes
  // stays as it is.
  std::string escaped;
  for (const char byte : text) {
    if (byte == '\\') escaped += '\\';
    escaped += byte;
  }
  return escaped;
}

// An unknown name records a test failure that does not stop the test, and the first format is
// returned so the caller still gets a reference.
const SaveFormat& FormatNamed(std::string_view format) {
  for (const SaveFormat& save : SaveFormats()) {
    if (save.format == format) return save;
  }
  ADD_FAILURE() << "no file type for " << format;
  return SaveFormats().front();
}

TEST(SaveReport, TheFileTypesOfTheSaveDialog) {
  std::vector<std::string> listed;
  for (const SaveFormat& save : SaveFormats()) {
    // Each type becomes one string: label, filter, extension with its dot, and format name. The
    // expected list therefore also fixes their order, with the report as shown first.
    listed.push_back(std::string(save.fileType) + " " + std::string(save.pattern) + " ." +
                     std::string(save.extension) + " " + std::string(save.format));
  }
  EXPECT_EQ(listed, (std::vector<std::string>{"Report as shown (*.txt) *.txt .txt text",
                                              "CSV (*.csv) *.csv .csv csv",
                                              "JSON Lines (*.jsonl) *.jsonl .jsonl jsonl"}));
}

TEST(SaveReport, TheReportOnScreenInEachFileType) {
  TempDir dir;
  const std::string weekend = dir.Write("weekend.txt", kWeekend);
  // A draw shows "Winner: Dogfall" in text, an empty last field in CSV and null in JSON Lines.
  // Text and CSV end lines with CR LF and JSON Lines with LF. Only the file formats carry the
  // document's path.
  const struct {
    const char* format;
    std::string file;
  } cases[] = {
      {"text",
       "Related Statement: Leeds 2-1 Hull\r\nTeams: Leeds vs Hull\r\nScore: 2-1\r\nWinner: "
       "Leeds\r\n\r\nRelated Statement: York 0-0 Bury\r\nTeams: York vs Bury\r\nScore: "
       "0-0\r\nWinner: Dogfall\r\n\r\n"},
      {"csv", "document,statement,team1,team2,score,winner\r\n" + weekend +
                  ",Leeds 2-1 Hull,Leeds,Hull,2-1,Leeds\r\n" + weekend +
                  ",York 0-0 Bury,York,Bury,0-0,\r\n"},
      {"jsonl", "{\"document\":\"" + InJson(weekend) +
                    "\",\"statement\":\"Leeds 2-1 Hull\",\"team1\":\"Leeds\",\"team2\":\"Hull\","
                    "\"score\":\"2-1\",\"winner\":\"Leeds\"}\n{\"document\":\"" +
                    InJson(weekend) +
                    "\",\"statement\":\"York 0-0 Bury\",\"team1\":\"York\",\"team2\":\"Bury\","
                    "\"score\":\"0-0\",\"winner\":null}\n"},
  };
  FakeView view;
  view.modulePath = (dir.Path() / "resultor.exe").string();
  CDialogBehaviour behaviour(view);
  behaviour.OnInitDialog();
  EXPECT_FALSE(behaviour.CanSaveReport()) << "no report yet";
  behaviour.OnGetResult(CString(weekend));
  ASSERT_TRUE(behaviour.CanSaveReport());
  // Each save below must leave the screen unchanged, and the text save must match this text byte
  // for byte.
  const std::string shown = view.result;
  for (const auto& c : cases) {
    const fs::path target = dir.Path() / (std::string("saved.") + c.format);
    // Cleared for each case, so only the calls made by this save are compared.
    view.calls.clear();
    behaviour.OnSaveReport(CString(target.string()), FormatNamed(c.format));
    // A run of its own, which leaves the report on screen as it is.
    EXPECT_EQ(view.calls, Calls({"input off", "input on"})) << c.format;
    EXPECT_EQ(view.result, shown);
    EXPECT_EQ(Read(target), c.file) << c.format;
  }
  // This ties the exact text expected above to what the dialog actually shows.
  EXPECT_EQ(Read(dir.Path() / "saved.text"), shown) << "the report as shown";
  // A second save replaces the file.
  dir.Write("saved.text", "an older report");
  // The file held other content before this save, so matching the report shows the save replaced
  // it.
  behaviour.OnSaveReport(CString((dir.Path() / "saved.text").string()), FormatNamed("text"));
  EXPECT_EQ(Read(dir.Path() / "saved.text"), shown);
}

// The analysis that made the report on screen, whatever the item says now.
TEST(SaveReport, ByTheAnalysisOfTheReportOnScreen) {
  TempDir dir;
  const std::string match = dir.Write(
      "match.txt", "Rain held up play. Tom Askew lost 6-4 6-2 to Lars Berg on Tuesday.\n");
  FakeView view;
  view.modulePath = (dir.Path() / "resultor.exe").string();
  CDialogBehaviour behaviour(view);
  behaviour.OnInitDialog();
  behaviour.OnGetResult(CString(match));
  // This is the report made by the analysis in use when the file was read.
  const std::string clause = view.result;
  behaviour.OnAnalysisItem(0);  // "Read the whole sentence", after the report
  const fs::path target = dir.Path() / "saved.txt";
  // Item 0 is selected, but the file still matches the report on screen, made under the earlier
  // analysis.
  behaviour.OnSaveReport(CString(target.string()), FormatNamed("text"));
  EXPECT_EQ(Read(target), clause);
  // A new run uses the newly chosen item, so the report on screen changes.
  behaviour.OnGetResult(CString(match));
  ASSERT_NE(view.result, clause);
  // The save now follows the new report.
  behaviour.OnSaveReport(CString(target.string()), FormatNamed("text"));
  EXPECT_EQ(Read(target), view.result);
}

// Nothing to save without a report on screen; a save that fails says why in one message and
// leaves no file.
TEST(SaveReport, WhenItCannotBeSaved) {
  TempDir dir;
  const std::string weekend = dir.Write("weekend.txt", kWeekend);
  // This file is never created, so OnGetResult shows a message instead of a report.
  const std::string missing = (dir.Path() / "missing.txt").string();
  // The folder does not exist, so the target cannot be created.
  const std::string noFolder = (dir.Path() / "no folder" / "saved.txt").string();
  FakeView view;
  view.modulePath = (dir.Path() / "resultor.exe").string();
  CDialogBehaviour behaviour(view);
  behaviour.OnInitDialog();

  behaviour.OnGetResult(CString(missing));
  EXPECT_FALSE(behaviour.CanSaveReport()) << "a message is no report";
  view.calls.clear();
  // With no report to save, OnSaveReport makes no view call and writes nothing.
  behaviour.OnSaveReport(CString((dir.Path() / "saved.txt").string()), FormatNamed("text"));
  EXPECT_EQ(view.calls, Calls());
  EXPECT_FALSE(fs::exists(dir.Path() / "saved.txt"));

  behaviour.OnGetResult(CString(weekend));
  ASSERT_TRUE(behaviour.CanSaveReport());
  view.calls.clear();
  // The failure is one message naming the target and the system's reason. It sits between
  // switching input off and on, just like a save that succeeds.
  behaviour.OnSaveReport(CString(noFolder), FormatNamed("csv"));
  EXPECT_EQ(view.calls, Calls({"input off",
                               "message Resultor: The report could not be saved to " + noFolder +
                                   ": No such file or directory [error]",
                               "input on"}));

  // The document gone since its report was shown: its own message, and no file.
  fs::remove(weekend);
  view.calls.clear();
  // The CSV save reads the document again, so its removal gives the reading failure instead of a
  // file.
  behaviour.OnSaveReport(CString((dir.Path() / "saved.csv").string()), FormatNamed("csv"));
  EXPECT_EQ(view.calls, Calls({"input off",
                               "message File Open Failed: The file " + weekend +
                                   " could not be opened for reading [error]",
                               "input on"}));
  // No file is left at the target after the reading failure.
  EXPECT_FALSE(fs::exists(dir.Path() / "saved.csv"));
}

}  // namespace
