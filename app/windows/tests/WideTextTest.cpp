/*
 * Table-driven checks of the Windows text helpers: report bytes decoded for display, one unit
 * widened to UTF-16 with byte offsets, and names derived from a module path. Each row's name or
 * path goes into its failure message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/windows/ModulePath.h"
#include "app/windows/WideText.h"

namespace {

// Valid UTF-8 decodes as UTF-8 and anything else as Windows-1252, where the unassigned byte 0x81
// comes through as U+0081. A leading byte order mark is dropped, and a lone LF or CR becomes CR
// LF.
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

// What the result box draws of a unit: each UTF-16 unit with the byte its character starts at.
TEST(WindowsReportText, AUnitWidensWithTheOffsetOfEachUnit) {
  const struct {
    const char* name;
    std::string bytes;
    bool utf8;
    std::wstring text;
    // There is one entry per UTF-16 unit plus a closing one, counted from the base 100 passed
    // below: the Windows-1252 row gives 100, 101, 102.
    std::vector<long long> offsets;
  } cases[] = {
      {"UTF-8: two bytes one unit, four bytes two",
       "\xC3\xA9 \xF0\x9F\x8F\x86!",
       true,
       L"\u00E9 \U0001F3C6!",
       {100, 102, 103, 103, 107, 108}},
      {"Windows-1252: a byte a unit", "\xE9\x80", false, L"\u00E9\u20AC", {100, 101, 102}},
      {"control characters shown as spaces", "a\tb\x7F", true, L"a b ", {100, 101, 102, 103, 104}},
      {"empty", "", true, L"", {100}},
  };
  for (const auto& c : cases) {
    // Both outputs are prefilled, so the cases show they are replaced rather than appended to.
    std::wstring text = L"old";
    std::vector<long long> offsets = {1, 2};
    WidenReportUnit(c.bytes, 100, c.utf8, text, offsets);
    EXPECT_EQ(text, c.text) << c.name;
    EXPECT_EQ(offsets, c.offsets) << c.name;
  }
}

// Either separator ends the directory, and a dot inside a directory such as my.app is not taken
// for an extension.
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
