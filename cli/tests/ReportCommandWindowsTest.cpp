// resultor-report.exe run as Windows runs it: started by CreateProcess, its paths in the
// system's code page, its files opened through the Windows file API, its standard streams
// Windows' own (text mode unless the program says otherwise).

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/ExecutablePath.h"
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

// Writes `bytes` exactly to the file that `path` names in the system's code page.
void WriteFileA(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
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
  const fs::path folder = dir.Path() / "Resultor tools";
  fs::create_directory(folder);
  const std::string program = (folder / "resultor-report.exe").string();
  fs::copy_file(Program(), program);
  const std::string document =
      dir.Write("doc.txt", "Yesterday Manchester United drew 1-1 with Leeds.\r\n");

  auto result = RunProgram(program, {document});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, ReportEntry("Yesterday Manchester United drew 1-1 with Leeds",
                                    "Yesterday Manchester United vs Leeds", "1-1", "Dogfall"));

  WriteFileA((folder / "stopwords.dat").string(), "Yesterday\r\n");
  result = RunProgram(program, {document});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, ReportEntry("Yesterday Manchester United drew 1-1 with Leeds",
                                    "Manchester United vs Leeds", "1-1", "Dogfall"));
}

// "résultat été §1 ÿ.txt" in Windows-1252, the code page of a Western European system.
constexpr char kCodePageName[] =
    "r\xE9sultat \xE9t\xE9 \xA7"
    "1 \xFF.txt";

bool SystemCodePageHolds(const std::string& bytes) {
  wchar_t wide[256];
  const int length = ::MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data(),
                                           static_cast<int>(bytes.size()), wide, 256);
  char back[256];
  BOOL lossy = FALSE;
  const int backLength = ::WideCharToMultiByte(CP_ACP, 0, wide, length, back, 256, nullptr, &lossy);
  return length > 0 && !lossy && std::string(back, backLength) == bytes;
}

TEST(WindowsReportCommand, OpensPathsWithSpacesAndCodePageBytes) {
  if (!SystemCodePageHolds(kCodePageName)) {
    GTEST_SKIP() << "the system code page " << ::GetACP() << " has no such characters";
  }
  const TempDir dir;
  const std::string path = (dir.Path() / "week one").string() + "\\" + kCodePageName;
  fs::create_directory(dir.Path() / "week one");
  WriteFileA(path, "Leeds 2-1 Hull\r\n");
  const auto result = RunProgram(Program(), {"--stopwords", dir.Write("stop.dat", ""), path});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, ReportEntry("Leeds 2-1 Hull", "Leeds vs Hull", "2-1", "Leeds"));

  const std::string missing = path + ".old";
  const auto failed = RunProgram(Program(), {missing});
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.err, Message("The file " + missing + " could not be opened for reading"));
}

TEST(WindowsReportCommand, UnreadableDocumentsGiveTheirMessage) {
  const TempDir dir;
  const std::string huge = dir.Write("huge.txt", "Leeds 2-1 Hull\r\n");
  fs::resize_file(huge, (2ull << 30) + 16);  // sparse where the file system allows
  const std::string missing = (dir.Path() / "no such file.txt").string();
  const std::string folder = dir.Path().string();
  const struct {
    const char* name;
    std::string path;
    std::string message;
  } cases[] = {
      {"missing file", missing, "The file " + missing + " could not be opened for reading"},
      {"directory", folder, "The file " + folder + " could not be opened for reading"},
      {"over 2 GiB", huge, "The file " + huge + " is too large to analyse"},
  };
  for (const auto& c : cases) {
    const auto result = RunProgram(Program(), {"--stopwords", dir.Write("stop.dat", ""), c.path});
    EXPECT_EQ(result.status, 1) << c.name;
    EXPECT_EQ(result.out, "") << c.name;
    EXPECT_EQ(result.err, Message(c.message)) << c.name;
  }
}

}  // namespace
