/*
 * Checks that ExecutablePath gives this test program's full path, and gives it whole at any length
 * when a query function takes the platform's place. It also checks that ApplicationNameOf keeps
 * only the file name without its last extension. A QueryOwner passes a failing query to the engine
 * as its CResultOwner. Loading stop words must then report the unknown path through ShowMessage
 * and read stopwords.dat from the current directory.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/ExecutablePath.h"
#include "engine/ResultorEngine.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

TEST(ExecutablePath, IsTheFullPathOfThisProgram) {
  const fs::path path(std::string(ExecutablePath().View()));
  EXPECT_TRUE(path.is_absolute()) << path;
  EXPECT_EQ(path.filename(), TEST_PROGRAM_NAME);
  EXPECT_TRUE(fs::is_regular_file(path)) << path;
#ifdef _WIN32
  EXPECT_NE(path.string().find('\\'), std::string::npos) << "Windows' own separators";
#endif
}

// Stands for the platform, with a path of the length the test sets.
std::string g_modulePath;
std::size_t QueryTestPath(char* buffer, std::size_t size) {
  // Copies at most size bytes and returns that count, so a path that fills the buffer exactly and
  // one that overflows it both come back as size.
  const std::size_t stored = std::min(size, g_modulePath.size());
  std::memcpy(buffer, g_modulePath.data(), stored);
  return stored;
}
std::size_t QueryFails(char*, std::size_t) { return 0; }

TEST(ExecutablePath, PathsOfAnyLengthComeBackWhole) {
  for (const std::size_t length : {1, 255, 256, 257, 511, 512, 4000}) {
    // Builds a path of exactly length bytes: for length 1 the three-byte prefix is cut to "C", and
    // for 4000 the 4002 built bytes are cut to 4000.
    g_modulePath = "C:\\" + std::string(length - 1, 'd');
    g_modulePath.resize(length);
    EXPECT_EQ(ExecutablePath(QueryTestPath).View(), g_modulePath) << "length " << length;
  }
}

struct NameCase {
  const char* path;
  const char* name;
};

TEST(ApplicationNameOf, DropsTheDirectoryAndTheExtension) {
  const NameCase cases[] = {
      {"/usr/bin/resultor-report", "resultor-report"},
      {"/opt/v1.2/Resultor", "Resultor"},
      {"resultor.tar.gz", "resultor.tar"},
      {".hidden", ".hidden"},
      {"", ""},
#ifdef _WIN32
      {"C:\\Program Files\\Resultor\\resultor-report.exe", "resultor-report"},
      {"C:\\tools/mixed\\Resultor.EXE", "Resultor"},
#else
      {"/srv/a\\b.exe", "a\\b"},  // a backslash is an ordinary byte of a name here
#endif
  };
  // Only the last extension goes: dots in folder names are ignored, and a name that starts with a
  // dot is kept whole. On Windows both separators count, and a capitalised .EXE goes too.
  for (const auto& c : cases) EXPECT_EQ(ApplicationNameOf(c.path).View(), c.name) << c.path;
}

// The command's owner as main() builds it, but over a platform that cannot tell the path.
class QueryOwner : public CResultOwner {
 public:
  explicit QueryOwner(ModulePathQuery query) : m_query(query) {}
  void SetResultText(const CString&) override {}
  void ShowMessage(const CString& text, const CString& caption, MessageIcon) override {
    messages.push_back(std::string(text.View()) + " | " + std::string(caption.View()));
  }
  // The module path goes through the failing query, but the name uses the real path, so the
  // message caption is still this program's name.
  CString GetModuleFileName() const override { return ExecutablePath(m_query); }
  CString GetApplicationName() const override { return ApplicationNameOf(ExecutablePath()); }

  std::vector<std::string> messages;

 private:
  ModulePathQuery m_query;
};

TEST(ExecutablePath, UnknownPathIsReportedAndTheCurrentDirectoryServes) {
  const TempDir dir;
  dir.Write("stopwords.dat", "Monday\r\n");
  // The previous directory is put back before the checks and before dir is removed, so nothing
  // after this runs inside the temporary folder.
  const fs::path previous = fs::current_path();
  fs::current_path(dir.Path());
  QueryOwner owner(QueryFails);
  CResultorEngine engine(owner);
  engine.LoadStopWords();
  fs::current_path(previous);

  const std::string programName = fs::path(TEST_PROGRAM_NAME).stem().string();
  EXPECT_EQ(owner.messages,
            std::vector<std::string>{"Failed to get module .exe path. | " + programName});
  ASSERT_EQ(engine.m_stopWords.GetSize(), 1);
  EXPECT_EQ(engine.m_stopWords[0].View(), "Monday");
}

}  // namespace
