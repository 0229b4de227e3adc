/*
 * Tests the free functions that move a caret through a CReportBuffer by character and by word,
 * pick the word under a double click, and keep a selection's anchor under Shift. It also tests the
 * buffer's mapping between byte offsets and UTF-16 text positions. kPlain is read as single-byte
 * text and kUtf8 as UTF-8, so each call is checked on both, with offsets always counted in bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "dialog/ReportSelection.h"

namespace {

// A report in Windows-1252 (the 0xE9 of "Málaga" is no UTF-8) and one in UTF-8.
const std::string kPlain = "Leeds 2-1 Hull,  M\xE1laga!\r\n\r\nYork";
// Bytes: "Café" 0..5 with é at 3..5, a space at 5, the four-byte trophy at 6..10, " win" up to 14,
// CR LF at 14..16, "ok" at 16..18.
const std::string kUtf8 = "Caf\xC3\xA9 \xF0\x9F\x8F\x86 win\r\nok";

// A CR LF is stepped over whole in both directions: from 24 forward goes to 26, and from 26 back
// goes to 24. A step past either end of the report stays put.
TEST(ReportSelection, StepsByCharacter) {
  const struct {
    const char* name;
    const std::string* text;
    long long from;
    long long next;
    long long previous;
  } cases[] = {
      {"inside a word", &kPlain, 1, 2, 0},
      {"a Windows-1252 byte is a character", &kPlain, 18, 19, 17},
      {"CR LF is one step on", &kPlain, 24, 26, 23},
      {"and one step back", &kPlain, 26, 28, 24},
      {"the report's start stays", &kPlain, 0, 1, 0},
      {"the report's end stays", &kPlain, 32, 32, 31},
      {"a two-byte UTF-8 character", &kUtf8, 3, 5, 2},
      {"back over it", &kUtf8, 5, 6, 3},
      {"a four-byte one", &kUtf8, 6, 10, 5},
  };
  for (const auto& c : cases) {
    const CReportBuffer report(*c.text);
    EXPECT_EQ(NextCharacter(report, c.from), c.next) << c.name;
    EXPECT_EQ(PreviousCharacter(report, c.from), c.previous) << c.name;
  }
}

TEST(ReportSelection, StepsByWordAsAnEditControl) {
  // "Leeds 2-1 Hull,  M\xE1laga!\r\n\r\nYork": words start at 0, 6, 7 ("-"), 8, 10, 14 (","),
  // 17 ("Málaga"), 23 ("!"); the line ends at 24, the empty line at 26, "York" at 28.
  const struct {
    long long from;
    long long next;
    long long previous;
  } cases[] = {
      {0, 6, 0},    {2, 6, 0},    {6, 7, 0},    {7, 8, 6},    {10, 14, 8},
      {14, 17, 10}, {15, 17, 14}, {18, 23, 17}, {23, 24, 17}, {24, 26, 23},
      {26, 28, 24}, {28, 32, 26}, {30, 32, 28}, {32, 32, 28},
  };
  // Next from the "!" at 23 stops at the line end 24, and from 24 at the empty line's 26, so each
  // line end is a word stop.
  const CReportBuffer report(kPlain);
  for (const auto& c : cases) {
    EXPECT_EQ(NextWordStart(report, c.from), c.next) << "from " << c.from;
    EXPECT_EQ(PreviousWordStart(report, c.from), c.previous) << "from " << c.from;
  }
}

// A single space (5..6) and a pair of spaces (15..17) are words of their own. At a line end, 24 or
// 25, the word before it is picked, 23..24. An empty line gives an empty selection, and the
// report's end gives its last word.
TEST(ReportSelection, DoubleClickSelectsTheWordThere) {
  const struct {
    long long at;
    CReportSelection word;
  } cases[] = {
      {0, {0, 5}},    {4, {0, 5}},    {5, {5, 6}},    {7, {7, 8}},    {15, {15, 17}},
      {20, {17, 23}}, {24, {23, 24}}, {25, {23, 24}}, {26, {26, 26}}, {32, {28, 32}},
  };
  const CReportBuffer report(kPlain);
  for (const auto& c : cases) EXPECT_EQ(WordAt(report, c.at), c.word) << "at " << c.at;
  EXPECT_EQ(WordAt(CReportBuffer(kUtf8), 1), (CReportSelection{0, 5})) << "non-ASCII letters";
}

// MoveTo with Shift moves only the caret, so after 9 and 2 the anchor stays at 5; Start and End
// give the smaller and the larger end.
TEST(ReportSelection, ShiftKeepsTheAnchor) {
  CReportSelection selection;
  selection.MoveTo(5, false);
  selection.MoveTo(9, true);
  selection.MoveTo(2, true);
  EXPECT_EQ(selection, (CReportSelection{5, 2}));
  EXPECT_EQ(selection.Start(), 2);
  EXPECT_EQ(selection.End(), 5);
  selection.MoveTo(7, false);
  EXPECT_TRUE(selection.IsEmpty());
  EXPECT_EQ(WholeReport(CReportBuffer(kPlain)), (CReportSelection{0, 32}));
}

// Text positions count UTF-16 code units of the shown text, as both toolkits' text boxes do.
TEST(ReportSelection, TextPositionsCountUtf16Units) {
  // Single-byte text has one unit per byte, so index and offset agree, and index 40 clamps to the
  // length 32. An empty report still counts one line.
  const CReportBuffer plain(kPlain);
  EXPECT_EQ(plain.TextLength(), 32);
  EXPECT_EQ(plain.TextIndexOf(20), 20);
  EXPECT_EQ(plain.OffsetOfTextIndex(40), 32);
  EXPECT_EQ(plain.LineCount(), 3);
  EXPECT_EQ(CReportBuffer().LineCount(), 1);

  // "Caf\xC3\xA9 \xF0\x9F\x8F\x86 win\r\nok": é is one unit, the trophy two.
  const CReportBuffer utf8(kUtf8);
  const struct {
    long long offset;
    long long index;
  } cases[] = {{0, 0}, {3, 3}, {5, 4}, {6, 5}, {10, 7}, {11, 8}, {14, 11}, {16, 13}, {18, 15}};
  EXPECT_EQ(utf8.TextLength(), 15);
  for (const auto& c : cases) {
    EXPECT_EQ(utf8.TextIndexOf(c.offset), c.index) << "offset " << c.offset;
    EXPECT_EQ(utf8.OffsetOfTextIndex(c.index), c.offset) << "index " << c.index;
  }
  EXPECT_EQ(utf8.OffsetOfTextIndex(6), 6) << "inside a surrogate pair: its character";
  EXPECT_EQ(utf8.OffsetOfTextIndex(-3), 0);
}

// Across the marks that the positions are kept at, and across the report's pieces.
TEST(ReportSelection, TextPositionsOfABigReport) {
  // In each line, offset 10 is index 7, as in kUtf8. Index 6 falls inside the trophy's pair and
  // maps to its first byte, offset 6.
  const std::string line = "Caf\xC3\xA9 \xF0\x9F\x8F\x86 Leeds 2-1 Hull\r\n";  // 27 bytes, 24 units
  CReportBuffer report;
  const long long lines = 400'000;  // 11 MB: three pieces
  for (long long i = 0; i < lines; ++i) report.Append(line);
  ASSERT_TRUE(report.IsUtf8());
  EXPECT_EQ(report.TextLength(), lines * 24);
  for (const long long i : {0ll, 1ll, 2621ll, 167'772ll, 167'773ll, 399'999ll}) {
    EXPECT_EQ(report.TextIndexOf(i * 27 + 10), i * 24 + 7) << "line " << i;
    EXPECT_EQ(report.OffsetOfTextIndex(i * 24 + 7), i * 27 + 10) << "line " << i;
    EXPECT_EQ(report.OffsetOfTextIndex(i * 24 + 6), i * 27 + 6) << "line " << i;
  }
  // The é lands after the last CR LF, on line lines + 1, and adds one unit.
  report.Append("\xC3\xA9");
  EXPECT_EQ(report.TextLength(), lines * 24 + 1) << "worked out again after Append";
  EXPECT_EQ(report.LineCount(), lines + 1);
}

}  // namespace
