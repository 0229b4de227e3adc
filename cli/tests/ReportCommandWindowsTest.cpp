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
#include "text/FilePath.h"

namespace {

namespace fs = std::filesystem;

// Beside this test program, as the build puts every program in one folder.
std::string Program() {
  const std::string self(ExecutablePath().View());
  // rfind finds the last backslash; with none, npos + 1 is 0 and the name alone is returned.
  return self.substr(0, self.rfind('\\') + 1) + RESULTOR_REPORT_NAME;
}

// Messages go to the text-mode standard error, where each line ends with CR LF.
std::string Message(const std::string& text) { return text + "\r\n"; }

// Report bytes must arrive unchanged, so a text-mode translation of its line ends would fail every
// case. LF and CR LF documents give the same report, and a CR LF inside a score is kept as LF. A
// lone CR ends a clause, and nothing after a Ctrl-Z byte is read.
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
  // The program's path goes to RunProgram in UTF-8, built from the wide path.
  const std::string program = Utf8Of(folder / "resultor-report.exe");
  fs::copy_file(Program(), folder / "resultor-report.exe");
  const std::string document =
      dir.Write("doc.txt", "Yesterday Manchester United drew 1-1 with Leeds.\r\n");

  // No stop-word list yet beside the copy: "Yesterday" stays in the first team.
  auto result = RunProgram(program, {document});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, ReportEntry("Yesterday Manchester United drew 1-1 with Leeds",
                                    "Yesterday Manchester United vs Leeds", "1-1", "Dogfall"));

  // A list with a CR LF ending, written beside the copy through its wide path.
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
  // Each case makes its folder and file, then runs once on the file and once on a missing name
  // beside it.
  for (const auto& c : cases) {
    const fs::path folder = dir.Path() / c.folder;
    fs::create_directory(folder);
    // The file is created through the wide API, so its name is the one Windows spells, whatever
    // the code page.
    std::FILE* file = _wfopen((folder / c.file).c_str(), L"wb");
    ASSERT_NE(file, nullptr) << c.name;
    std::fputs("Leeds 2-1 Hull\r\n", file);
    std::fclose(file);
    const std::string path = Utf8Of(folder / c.file);
    const auto result = RunProgram(Program(), {"--stopwords", stopWords, path});
    EXPECT_EQ(result.status, 0) << c.name << ": " << result.err;
    EXPECT_EQ(result.out, ReportEntry("Leeds 2-1 Hull", "Leeds vs Hull", "2-1", "Leeds")) << c.name;

    // The message must spell the missing path as it was given; this run passes no --stopwords.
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
  // (2ull << 30) + 16 is 2147483664 bytes, 16 past 2 GiB.
  fs::resize_file(huge, (2ull << 30) + 16);  // sparse where the file system allows
  const std::string missing = (dir.Path() / "no such file.txt").string();
  const std::string folder = dir.Path().string();
  // Held open, as an editor may hold it, by a handle that shares it with no one.
  const std::string held = dir.Write("held.txt", "Leeds 2-1 Hull\r\n");
  // A share mode of 0 lets no other handle open the file while holder is open, so the program's
  // open fails with a sharing error.
  const HANDLE holder = CreateFileW(fs::path(held).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  const std::string cannotOpen = " could not be opened for reading: ";
  // A missing folder on the way to the file gives the same reason as a missing file, and a folder
  // named as a document gives its own.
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
  // Each run has its own empty list, so only the document's message appears.
  for (const auto& c : cases) {
    const auto result = RunProgram(Program(), {"--stopwords", dir.Write("stop.dat", ""), c.path});
    EXPECT_EQ(result.status, 1) << c.name;
    EXPECT_EQ(result.out, "") << c.name;
    EXPECT_EQ(result.err, Message(c.message)) << c.name;
  }
  // Closed only after every run, so the held case still finds the file locked; TempDir can then
  // remove it.
  CloseHandle(holder);
}

using run_program_detail::QuoteArgument;
using run_program_detail::WideOfUtf8;

// The rows of `screen` from the top, each without the blanks that fill it out.
std::vector<std::wstring> ScreenRows(HANDLE screen) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(screen, &info)) return {};
  const auto width = static_cast<DWORD>(info.dwSize.X);
  std::vector<std::wstring> rows;
  // Reads every row from the top through the cursor's row.
  for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
    std::wstring text(width, L' ');
    DWORD read = 0;
    // Reads one full row of the buffer's width; read holds how many characters came back.
    ReadConsoleOutputCharacterW(screen, text.data(), width, COORD{0, row}, &read);
    text.resize(read);
    // Trailing blanks go; for a row of blanks only, npos + 1 is 0 and the row ends empty.
    text.erase(text.find_last_not_of(L' ') + 1);
    rows.push_back(text);
  }
  return rows;
}

// In a console whose code page has no Cyrillic and other letters than Windows-1252, every
// character of the report and of a message shows as it is: the console is written in UTF-16.
TEST(WindowsReportCommand, ConsoleShowsEveryCharacterWhateverItsCodePage) {
  // Detaches from any console the test run has and makes a new one, so the screen holds only this
  // program's output.
  FreeConsole();
  ASSERT_TRUE(AllocConsole()) << GetLastError();
  SetConsoleOutputCP(437);
  // Inheritable, so the child can take the console handle as its standard output and error.
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  const HANDLE screen =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  &inherited, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(screen, INVALID_HANDLE_VALUE);
  SetConsoleScreenBufferSize(screen, COORD{400, 100});  // no row wraps a long path
  const TempDir dir;
  const std::string stopWords = dir.Write("stop.dat", "");
  const std::string utf8 = dir.Write(
      "utf8.txt", "M\xC3\xA1laga 2-1 Hull \xD0\xB2 \xD0\x9E\xD0\xBC\xD1\x81\xD0\xBA\xD0\xB5.\n");
  const std::string codePage = dir.Write("cp1252.txt", "Cr\xE8me 3-0 Hull.\n");
  const std::wstring missing = (dir.Path() / L"\u041e\u0442\u0447\u0451\u0442.txt").wstring();
  // Three arguments are quoted in UTF-8 and converted to UTF-16, then the missing file's wide path
  // is added in quotes as it is. commandLine must be writable, since CreateProcessW may change it.
  std::wstring commandLine =
      WideOfUtf8(QuoteArgument(Program()) + " --stopwords " + QuoteArgument(stopWords) + " " +
                 QuoteArgument(utf8) + " " + QuoteArgument(codePage)) +
      L" \"" + missing + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // The three handles below are used only with STARTF_USESTDHANDLES; standard input is none.
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nullptr;
  startup.hStdOutput = screen;
  startup.hStdError = screen;
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessW(WideOfUtf8(Program()).c_str(), commandLine.data(), nullptr, nullptr,
                             TRUE, 0, nullptr, nullptr, &startup, &process))
      << GetLastError();
  // Waits for the program to end before the screen is read, so every row has been written.
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  // Rows are read before the console is freed, while the screen handle is still open.
  const std::vector<std::wstring> rows = ScreenRows(screen);
  CloseHandle(screen);
  FreeConsole();
  // Exit code 1 because of the missing document, after both other documents are reported.
  EXPECT_EQ(code, 1u);
  // Each entry is four lines and two blank rows, both documents come under their path, and the
  // message comes last. Both documents' non-ASCII letters must appear as the expected UTF-16
  // characters.
  const std::vector<std::wstring> expected = {
      L"==> " + WideOfUtf8(utf8) + L" <==",
      L"Related Statement: M\u00e1laga 2-1 Hull \u0432 \u041e\u043c\u0441\u043a\u0435",
      L"Teams: M\u00e1laga vs Hull",
      L"Score: 2-1",
      L"Winner: M\u00e1laga",
      L"",
      L"",
      L"==> " + WideOfUtf8(codePage) + L" <==",
      L"Related Statement: Cr\u00e8me 3-0 Hull",
      L"Teams: Cr\u00e8me vs Hull",
      L"Score: 3-0",
      L"Winner: Cr\u00e8me",
      L"",
      L"",
      L"The file " + missing + L" could not be opened for reading: No such file or directory",
  };
  // At least as many rows as expected, so indexing stays in range; rows after them are not
  // checked.
  ASSERT_GE(rows.size(), expected.size());
  for (std::size_t row = 0; row < expected.size(); ++row) {
    // Compared with ==, and on a mismatch the actual row is printed through its bytes.
    EXPECT_TRUE(rows[row] == expected[row])
        << "row " << row << ": " << NativePath::BytesOf(rows[row]).View();
  }
}

}  // namespace
