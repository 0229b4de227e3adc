/*
 * Tests ReportTextAt, ReportTextBefore and ReportTextAfter. For an offset they give the half-open
 * byte span of the character, word, sentence or paragraph there, of the one ending where that
 * starts, and of the one starting where that ends. A CR LF counts as one character and as one
 * word. An offset past the end answers as the end itself does.
 */
#include <gtest/gtest.h>

#include <string>

#include "dialog/ReportTextSpans.h"

namespace {

using Kind = ReportTextKind;

// "Hi there. " 0-10, "Leeds 2-1 Hull!" 10-25, its CR LF 25-27, an empty line's CR LF 27-29,
// "York" 29-33.
const std::string kReport = "Hi there. Leeds 2-1 Hull!\r\n\r\nYork";

// Spaces are words, so the word after "Hi" is the space 2..3. A sentence runs on through the blank
// after its full stop, and a line's last sentence runs through the CR LF, as its paragraph does.
// At offset 0, Before gives the empty span 0..0.
TEST(ReportTextSpans, AtBeforeAndAfterAnOffset) {
  const struct {
    const char* name;
    Kind kind;
    long long offset;
    ReportTextSpan at;
    ReportTextSpan before;
    ReportTextSpan after;
  } cases[] = {
      {"the first character", Kind::Character, 0, {0, 1}, {0, 0}, {1, 2}},
      {"a CR LF is one character", Kind::Character, 25, {25, 27}, {24, 25}, {27, 29}},
      {"no character at the end", Kind::Character, 33, {33, 33}, {32, 33}, {33, 33}},
      {"a word", Kind::Word, 1, {0, 2}, {0, 0}, {2, 3}},
      {"a full stop is a word of its own", Kind::Word, 8, {8, 9}, {3, 8}, {9, 10}},
      {"digits and a dash", Kind::Word, 16, {16, 17}, {15, 16}, {17, 18}},
      {"a line end is a word", Kind::Word, 25, {25, 27}, {24, 25}, {27, 29}},
      {"at the end the word that ends there", Kind::Word, 33, {29, 33}, {27, 29}, {33, 33}},
      {"a sentence takes the blank after it", Kind::Sentence, 0, {0, 10}, {0, 0}, {10, 27}},
      {"the last one of a line its line end", Kind::Sentence, 12, {10, 27}, {0, 10}, {27, 29}},
      {"on its line end", Kind::Sentence, 26, {10, 27}, {0, 10}, {27, 29}},
      {"on the blank after a full stop", Kind::Sentence, 9, {0, 10}, {0, 0}, {10, 27}},
      {"at the end the last sentence", Kind::Sentence, 33, {29, 33}, {27, 29}, {33, 33}},
      {"a paragraph is a line", Kind::Paragraph, 3, {0, 27}, {0, 0}, {27, 29}},
      {"the last paragraph", Kind::Paragraph, 30, {29, 33}, {27, 29}, {33, 33}},
      {"past the end is the end", Kind::Paragraph, 99, {29, 33}, {27, 29}, {33, 33}},
  };
  const CReportBuffer report(kReport);
  for (const auto& c : cases) {
    EXPECT_EQ(ReportTextAt(report, c.offset, c.kind), c.at) << c.name;
    EXPECT_EQ(ReportTextBefore(report, c.offset, c.kind), c.before) << c.name;
    EXPECT_EQ(ReportTextAfter(report, c.offset, c.kind), c.after) << c.name;
  }
}

// A multi-byte UTF-8 character is one span of all its bytes, and é counts as a letter of the word
// "Café", 0..5.
TEST(ReportTextSpans, AUtf8CharacterIsOne) {
  const CReportBuffer report("Caf\xC3\xA9 \xF0\x9F\x8F\x86");
  EXPECT_EQ(ReportTextAt(report, 3, Kind::Character), (ReportTextSpan{3, 5}));
  EXPECT_EQ(ReportTextAt(report, 6, Kind::Character), (ReportTextSpan{6, 10}));
  EXPECT_EQ(ReportTextAt(report, 1, Kind::Word), (ReportTextSpan{0, 5}));
}

// With no bytes, every kind gives 0..0 for all three queries.
TEST(ReportTextSpans, NothingInAnEmptyReport) {
  const CReportBuffer report;
  for (const Kind kind : {Kind::Character, Kind::Word, Kind::Sentence, Kind::Paragraph}) {
    EXPECT_EQ(ReportTextAt(report, 0, kind), (ReportTextSpan{0, 0}));
    EXPECT_EQ(ReportTextBefore(report, 0, kind), (ReportTextSpan{0, 0}));
    EXPECT_EQ(ReportTextAfter(report, 0, kind), (ReportTextSpan{0, 0}));
  }
}

// A line of one word, one sentence, far longer than a unit: each piece ends with its unit, and
// walking on by "after" reaches the end.
TEST(ReportTextSpans, ALongLineIsAskedByTheUnit) {
  // Spans are capped at kMaxUnitBytes, so the loop crosses the million bytes by repeated After
  // calls, each starting where the last one ended.
  const CReportBuffer report(std::string(1'000'000, 'a'));
  for (const Kind kind : {Kind::Word, Kind::Sentence, Kind::Paragraph}) {
    const ReportTextSpan at = ReportTextAt(report, 500'000, kind);
    EXPECT_LE(at.start, 500'000);
    EXPECT_GT(at.end, 500'000);
    EXPECT_LE(at.end - at.start, CReportBuffer::kMaxUnitBytes);
    long long steps = 0;
    for (ReportTextSpan span = at; span.end < report.GetLength(); ++steps) {
      const ReportTextSpan next = ReportTextAfter(report, span.start, kind);
      ASSERT_EQ(next.start, span.end);
      span = next;
    }
    EXPECT_GT(steps, 0);
  }
}

}  // namespace
