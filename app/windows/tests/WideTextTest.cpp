#include <gtest/gtest.h>

#include <string>

#include "app/windows/ModulePath.h"
#include "app/windows/WideText.h"

namespace {

TEST(WindowsReportText, DecodedByTheOneRuleWithCrLfLines) {
  const struct {
    const char* name;
    std::string bytes;
    std::wstring shown;
  } cases[] = {
      {"ASCII", "Leeds 2-1 Hull\r\n", L"Leeds 2-1 Hull\r\n"},
      {"valid UTF-8", "M\xC3\xBCnchen 1-0 K\xC3\xB6ln", L"M\u00FCnchen 1-0 K\u00F6ln"},
      {"anything else as Windows-1252",
       "M\xFCnchen \x80 \x93"
       "a\x94 \x81",
       L"M\u00FCnchen \u20AC \u201Ca\u201D \u0081"},
      {"a byte order mark is not shown", "\xEF\xBB\xBFYork", L"York"},
      {"a lone LF or CR becomes a line end", "a\nb\rc\r\nd", L"a\r\nb\r\nc\r\nd"},
      {"empty", "", L""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReportDisplayText(CReportBuffer(c.bytes)), c.shown) << c.name;
  }
}

TEST(WindowsModulePath, NamesWithEitherSeparator) {
  const struct {
    const wchar_t* path;
    const wchar_t* baseName;
    const wchar_t* helpPage;
  } cases[] = {
      {L"C:\\rt\\app\\resultor.exe", L"resultor", L"C:\\rt\\app\\resultor.html"},
      {L"C:/rt/app/resultor.exe", L"resultor", L"C:/rt/app/resultor.html"},
      {L"C:/rt/my.app\\resultor", L"resultor", L"C:/rt/my.app\\resultor.html"},
      {L"resultor.exe", L"resultor", L"resultor.html"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BaseNameOf(c.path), c.baseName) << c.path;
    EXPECT_EQ(WithExtension(c.path, L".html"), c.helpPage) << c.path;
  }
  EXPECT_NE(ModuleFileName().find(L"windows_dialog_tests.exe"), std::wstring::npos);
}

}  // namespace
