// resultor-report.exe run as Windows runs it: started by CreateProcess, its paths as UTF-16, its
// files opened through the Windows file API, its standard streams Windows' own (text mode
// unless the program says otherwise).

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "process/ExecutablePath.h"
#include "tests/support/ReportEntry.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Beside this test program, as the build puts every program in one folder.
std::string Program() {
  const std::string self(ExecutablePath().View());
  return self.substr(0, self.rfind('\\') + 1) + RESULTOR_REPORT_NAME;
}

// Messages go to the text-mode standard error, where each line ends with CR LF.
std::string Message(const std::string& text) { return text + "\r\n"; }

TEST(WindowsReportCommand, ReportBytesReachStandardOutputUnchanged) {
  const struct {
    const char* name;
    std::string document;
    std::string report;
  } cases[] = {
      {"LF lines", "Leeds 2-1 Hull.\nYork 0-0 Bury\n",
       ReportEntry("Leeds 2-1 Hull", "Leeds vs Hull", "2-1", "Leeds") +
           ReportEntry("York 0-0 Bury", "York vs Bury", "0-0", "Dogfall")},
      {"CR LF lines", "Leeds 2-1 Hull.\r\nYork 0-0 Bury\r\n",
       ReportEntry("Leeds 2-1 Hull", "Leeds vs Hull", "2-1", "Leeds") +
           ReportEntry("York 0-0 Bury", "York vs Bury", "0-0", "Dogfall")},
      {"a score across a CR LF", "Leeds 3\r\n-2 Hull\r\n",
       ReportEntry("Leeds 3\n-2 Hull", "Leeds vs Hull", "3\n-2", "Leeds")},
      {"a lone CR ends a clause", "Leeds 2-1 Hull\rYork 3-0 Bury\r\n",
       ReportEntry("Leeds 2-1 Hull", "Leeds vs Hull", "2-1", "Leeds") +
           ReportEntry("York 3-0 Bury", "York vs Bury", "3-0", "York")},
      {"Ctrl-Z ends the document",
       "Leeds 2-1 Hull.\r\n\x1A"
       "York 3-0 Bury.\r\n",
       ReportEntry("Leeds 2-1 Hull", "Leeds vs Hull", "2-1", "Leeds")},
      {"no game", "Nothing happened.\r\n", "Sorry, no info could be found."},
  };
  const TempDir dir;
  const std::string stopWords = dir.Write("stop.dat", "");
  for (const auto& c : cases) {
    const auto result =
        RunProgram(Program(), {"--stopwords", stopWords, dir.Write("doc.txt", c.document)});
    EXPECT_EQ(result.status, 0) << c.name;
    EXPECT_EQ(result.out, c.report) << c.name;
    EXPECT_EQ(result.err, "") << c.name;
  }
}

TEST(WindowsReportCommand, FindsStopWordsBesideItsExeThroughTheModulePath) {
  const TempDir dir;
  // A folder that the code page cannot spell: the program's own path comes as UTF-16.
  const fs::path folder = dir.Path() / L"Resultor tools \u5831\u544a";
  fs::create_directory(folder);
  const std::string program = Utf8Of(folder / "resultor-report.exe");
  fs::copy_file(Program(), folder / "resultor-report.exe");
  const std::string document =
      dir.Write("doc.txt", "Yesterday Manchester United drew 1-1 with Leeds.\r\n");

  auto result = RunProgram(program, {document});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, ReportEntry("Yesterday Manchester United drew 1-1 with Leeds",
                                    "Yesterday Manchester United vs Leeds", "1-1", "Dogfall"));

  std::ofstream(folder / "stopwords.dat", std::ios::binary) << "Yesterday\r\n";
  result = RunProgram(program, {document});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, ReportEntry("Yesterday Manchester United drew 1-1 with Leeds",
                                    "Manchester United vs Leeds", "1-1", "Dogfall"));
}

// Names in the system code page and outside it: the arguments come as UTF-16 (wmain), and
// every name opens as Windows spells it; the messages name the path as it was given.
TEST(WindowsReportCommand, OpensPathsInAnyScript) {
  const struct {
    const char* name;
    const wchar_t* folder;
    const wchar_t* file;
  } cases[] = {
      {"spaces and code-page letters", L"week one",
       L"r\u00e9sultat \u00e9t\u00e9 \u00a71 \u00ff.txt"},
      {"Cyrillic and CJK", L"\u041e\u0442\u0447\u0451\u0442\u044b \u5831\u544a",
       L"\u043c\u0430\u0442\u0447 \u8a66\u5408.txt"},
  };
  const TempDir dir;
  const std::string stopWords = dir.Write("stop.dat", "");
  for (const auto& c : cases) {
    const fs::path folder = dir.Path() / c.folder;
    fs::create_directory(folder);
    std::FILE* file = _wfopen((folder / c.file).c_str(), L"wb");
    ASSERT_NE(file, nullptr) << c.name;
    std::fputs("Leeds 2-1 Hull\r\n", file);
    std::fclose(file);
    const std::string path = Utf8Of(folder / c.file);
    const auto result = RunProgram(Program(), {"--stopwords", stopWords, path});
    EXPECT_EQ(result.status, 0) << c.name << ": " << result.err;
    EXPECT_EQ(result.out, ReportEntry("Leeds 2-1 Hull", "Leeds vs Hull", "2-1", "Leeds")) << c.name;

    const std::string missing = path + ".old";
    const auto failed = RunProgram(Program(), {missing});
    EXPECT_EQ(failed.status, 1) << c.name;
    EXPECT_EQ(failed.err, Message("The file " + missing +
                                  " could not be opened for reading: No such file or directory"))
        << c.name;
  }
}

TEST(WindowsReportCommand, UnreadableDocumentsGiveTheirMessage) {
  const TempDir dir;
  const std::string huge = dir.Write("huge.txt", "Leeds 2-1 Hull\r\n");
  fs::resize_file(huge, (2ull << 30) + 16);  // sparse where the file system allows
  const std::string missing = (dir.Path() / "no such file.txt").string();
  const std::string folder = dir.Path().string();
  // Held open, as an editor may hold it, by a handle that shares it with no one.
  const std::string held = dir.Write("held.txt", "Leeds 2-1 Hull\r\n");
  const HANDLE holder = CreateFileW(fs::path(held).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  const std::string cannotOpen = " could not be opened for reading: ";
  const struct {
    const char* name;
    std::string path;
    std::string message;
  } cases[] = {
      {"missing file", missing, "The file " + missing + cannotOpen + "No such file or directory"},
      {"missing folder", folder + "\\no\\file.txt",
       "The file " + folder + "\\no\\file.txt" + cannotOpen + "No such file or directory"},
      {"directory", folder, "The file " + folder + cannotOpen + "Is a directory"},
      {"held open by another program", held,
       "The file " + held + cannotOpen + "In use by another program"},
      {"over 2 GiB", huge, "The file " + huge + " is too large to analyse"},
  };
  for (const auto& c : cases) {
    const auto result = RunProgram(Program(), {"--stopwords", dir.Write("stop.dat", ""), c.path});
    EXPECT_EQ(result.status, 1) << c.name;
    EXPECT_EQ(result.out, "") << c.name;
    EXPECT_EQ(result.err, Message(c.message)) << c.name;
  }
  CloseHandle(holder);
}

}  // namespace
