#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialog/ReportBuffer.h"

namespace {

// The lines of `text` as the buffer defines them: split at LF, a CR before it dropped.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n') {
      lines.back() += text[i];
      continue;
    }
    if (!lines.back().empty() && lines.back().back() == '\r') lines.back().pop_back();
    lines.emplace_back();
  }
  return lines;
}

CReportBuffer BufferOf(const std::string& text, std::size_t appendSize) {
  CReportBuffer buffer;
  for (std::size_t at = 0; at < text.size(); at += appendSize) {
    buffer.Append(std::string_view(text).substr(at, appendSize));
  }
  return buffer;
}

// Walks the buffer's units forwards and backwards and checks them against the lines of `text`:
// every unit within one line and at most kMaxUnitBytes long, the units of a line together its
// text, both walks the same units, and UnitAt of every unit's first and last byte that unit.
void ExpectUnitsCoverLines(const CReportBuffer& buffer, const std::string& text) {
  std::vector<CReportBuffer::Unit> units = {buffer.FirstUnit()};
  for (CReportBuffer::Unit unit = units[0]; buffer.NextUnit(unit);) units.push_back(unit);
  std::vector<std::string> lines(1);
  for (const CReportBuffer::Unit& unit : units) {
    ASSERT_LE(unit.end - unit.start, CReportBuffer::kMaxUnitBytes);
    ASSERT_LE(unit.lineStart, unit.start);
    ASSERT_LE(unit.end, unit.lineEnd);
    lines.back() += std::string(buffer.LineBytes(unit.start, unit.end));
    if (unit.EndsLine()) lines.emplace_back();
    EXPECT_EQ(buffer.UnitAt(unit.start), unit);
    if (unit.end > unit.start) {
      EXPECT_EQ(buffer.UnitAt(unit.end - 1), unit);
    }
  }
  lines.pop_back();
  EXPECT_EQ(lines, LinesOf(text));
  EXPECT_EQ(units.back(), buffer.LastUnit());

  std::vector<CReportBuffer::Unit> backwards = {buffer.LastUnit()};
  for (CReportBuffer::Unit unit = backwards[0]; buffer.PreviousUnit(unit);) {
    backwards.push_back(unit);
  }
  std::reverse(backwards.begin(), backwards.end());
  EXPECT_EQ(backwards, units);
}

TEST(ReportBuffer, UnitsFollowTheLines) {
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"one line", "Sorry, no info could be found."},
      {"CR LF and LF, empty lines", "a\r\nbc\n\n\r\nlast"},
      {"final line end", "Winner: Leeds\r\n\r\n"},
      {"lone CR stays in the line", "a\rb\r\n\r"},
      {"long line of words",
       [] {
         std::string words;
         while (words.size() < 30000) words += "Leeds ";
         return words;
       }()},
      {"long line without a space", std::string(20000, 'x') + "\r\nend"},
      {"long line of two-byte letters",
       [] {
         std::string letters;
         for (int i = 0; i < 9000; ++i) letters += "\xC3\xA1";
         return letters;
       }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectUnitsCoverLines(BufferOf(c.text, 7), c.text);
    ExpectUnitsCoverLines(CReportBuffer(c.text), c.text);
  }
}

TEST(ReportBuffer, LongLinesAreCutAfterASpaceOrBeforeACharacter) {
  std::string words;
  while (words.size() < 20000) words += "Leeds ";
  std::string letters;
  while (letters.size() < 20000) letters += "\xE2\x82\xAC";  // the euro sign, three bytes
  for (const std::string& text : {words, letters}) {
    const CReportBuffer buffer(text);
    CReportBuffer::Unit unit = buffer.FirstUnit();
    int units = 1;
    while (buffer.NextUnit(unit)) {
      ++units;
      const unsigned char first = static_cast<unsigned char>(text[unit.start]);
      EXPECT_NE(first & 0xC0, 0x80) << unit.start;
      if (text == words) {
        EXPECT_EQ(text[unit.start - 1], ' ') << unit.start;
      }
    }
    EXPECT_EQ(units, 5);
  }
}

TEST(ReportBuffer, ManyPiecesReadAsOneText) {
  std::string report;
  for (int game = 0; report.size() < (3u << 20); ++game) {
    report += "Related Statement: Leeds " + std::to_string(game) +
              "-1 Hull\r\nTeams: Leeds vs Hull\r\nScore: 2-1\r\nWinner: Leeds\r\n\r\n";
  }
  const CReportBuffer buffer = BufferOf(report, 4093);
  ASSERT_EQ(buffer.GetLength(), static_cast<long long>(report.size()));
  EXPECT_EQ(buffer.Bytes(0, buffer.GetLength()), report);
  for (long long start : {0ll, 1000000ll, 1048570ll, 2097000ll}) {
    EXPECT_EQ(buffer.Bytes(start, start + 5000), report.substr(start, 5000)) << start;
  }
  ExpectUnitsCoverLines(buffer, report);
}

TEST(ReportBuffer, Utf8OnlyWhenTheWholeTextIsValid) {
  const struct {
    const char* name;
    std::string text;
    bool utf8;
  } cases[] = {
      {"ASCII", "Leeds 2-1 Hull\r\n", true},
      {"UTF-8",
       "M\xC3\xA1laga 3-1 C\xC3\xA1"
       "diz\r\n",
       true},
      {"Windows-1252",
       "M\xE1laga 3-1 C\xE1"
       "diz\r\n",
       false},
      {"a sequence cut short at the end", "Leeds\r\nHull \xC3", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CReportBuffer(c.text).IsUtf8(), c.utf8) << c.name;
    // The same line after two pieces of ASCII, and before them.
    const std::string ascii(2 * CReportBuffer::kPieceBytes, 'a');
    std::string lines;
    for (std::size_t at = 0; at < ascii.size(); at += 64) lines += ascii.substr(at, 62) + "\r\n";
    EXPECT_EQ(BufferOf(lines + c.text, 65536).IsUtf8(), c.utf8) << c.name;
    EXPECT_EQ(BufferOf(c.text + "\n" + lines, 65536).IsUtf8(), c.utf8) << c.name;
  }
}

// Offsets and text indices at and past both ends, the empty report among them: a new report
// asks for these before it has a character.
TEST(ReportBuffer, TextIndicesAtTheEnds) {
  const struct {
    const char* name;
    std::string text;
    long long units;
  } cases[] = {
      {"empty", "", 0},
      {"ASCII", "Leeds 2-1 Hull", 14},
      {"UTF-8", "M\xC3\xA1laga", 6},
      {"Windows-1252", "M\xE1laga", 6},
  };
  for (const auto& c : cases) {
    const CReportBuffer buffer(c.text);
    const auto length = static_cast<long long>(c.text.size());
    EXPECT_EQ(buffer.TextLength(), c.units) << c.name;
    EXPECT_EQ(buffer.TextIndexOf(-1), 0) << c.name;
    EXPECT_EQ(buffer.TextIndexOf(0), 0) << c.name;
    EXPECT_EQ(buffer.TextIndexOf(length), c.units) << c.name;
    EXPECT_EQ(buffer.TextIndexOf(length + 1), c.units) << c.name;
    EXPECT_EQ(buffer.OffsetOfTextIndex(-1), 0) << c.name;
    EXPECT_EQ(buffer.OffsetOfTextIndex(0), 0) << c.name;
    EXPECT_EQ(buffer.OffsetOfTextIndex(c.units), length) << c.name;
    EXPECT_EQ(buffer.OffsetOfTextIndex(c.units + 1), length) << c.name;
  }
}

// Lines far longer than the stretches in which line ends are looked for near an offset: found
// all the same, before and after it, with the report's last line open or closed.
TEST(ReportBuffer, LinesOfMegabytesEndWhereTheirLineFeedIs) {
  const std::string text = std::string(200'000, 'a') + "\r\n" + std::string(300'000, 'b') + "\n" +
                           std::string(1'000'000, 'c');
  const auto length = static_cast<long long>(text.size());
  const struct {
    long long offset;
    long long lineStart;
    long long lineEnd;
    long long nextLine;
  } cases[] = {
      {100, 0, 200'000, 200'002},
      {199'999, 0, 200'000, 200'002},
      {200'002, 200'002, 500'002, 500'003},
      {350'000, 200'002, 500'002, 500'003},
      {900'000, 500'003, length, length + 1},
      {length, 500'003, length, length + 1},
  };
  for (const std::string& report : {text, text + "\n"}) {
    const CReportBuffer buffer(report);
    for (const auto& c : cases) {
      const CReportBuffer::Unit unit = buffer.UnitAt(c.offset);
      EXPECT_EQ(unit.lineStart, c.lineStart) << c.offset;
      EXPECT_EQ(unit.lineEnd, c.lineEnd) << c.offset;
      EXPECT_EQ(unit.nextLine, c.nextLine) << c.offset;
    }
  }
}

}  // namespace
