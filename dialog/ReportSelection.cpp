/*
 * Moves the result box's caret by characters and words, one line at a time: each step fetches the
 * unit around the offset and reads only that line's bytes. A line end is crossed in a single step,
 * to the next line's start or back to the previous line's lineEnd. Word steps sort single bytes
 * into blanks, word bytes and punctuation, so every byte of a non-ASCII character is a word byte
 * and a character is never split between kinds.
 */
#include "dialog/ReportSelection.h"

#include <string_view>

#include "text/Utf8Text.h"

namespace {

enum class Kind { Blank, Word, Punctuation };

Kind KindOf(char byte) {
  const auto value = static_cast<unsigned char>(byte);
  if (byte == ' ' || byte == '\t') return Kind::Blank;
  if ((value >= '0' && value <= '9') || (value >= 'A' && value <= 'Z') ||
      (value >= 'a' && value <= 'z') || byte == '_' || value >= 0x80) {
    return Kind::Word;
  }
  return Kind::Punctuation;
}

// The line's text around `offset`, without its line end, and where `offset` lies in it.
struct LineText {
  long long start;
  std::string_view bytes;
  std::size_t at;
};

LineText LineAround(const CReportBuffer& report, long long offset) {
  const CReportBuffer::Unit unit = report.UnitAt(offset);
  const std::string_view bytes = report.LineBytes(unit.lineStart, unit.lineEnd);
  // The clamp maps an offset inside a CR LF to the line's end: for a line whose text runs from 10
  // to 15 with CR at 15 and LF at 16, offset 16 gives at 5.
  const long long at = std::clamp(offset, unit.lineStart, unit.lineEnd) - unit.lineStart;
  return {unit.lineStart, bytes, static_cast<std::size_t>(at)};
}

}  // namespace

long long NextCharacter(const CReportBuffer& report, long long offset) {
  const CReportBuffer::Unit unit = report.UnitAt(offset);
  // From a line end, or from inside its CR LF, the next step is the next line's start, so CR LF is
  // one step. After the last line nextLine is GetLength() + 1, so the offset stays where it is.
  if (offset >= unit.lineEnd) return unit.nextLine <= report.GetLength() ? unit.nextLine : offset;
  const std::string_view rest = report.LineBytes(offset, unit.lineEnd);
  std::size_t step = 1;
  // Only a report shown as UTF-8 steps over continuation bytes; in Windows-1252 each byte is a
  // character.
  if (report.IsUtf8()) {
    while (step < rest.size() && IsUtf8Continuation(rest[step])) ++step;
  }
  return offset + static_cast<long long>(step);
}

long long PreviousCharacter(const CReportBuffer& report, long long offset) {
  const CReportBuffer::Unit unit = report.UnitAt(offset);
  if (offset <= unit.lineStart) {
    // UnitAt(lineStart - 1) lands on the previous line's LF, and its lineEnd lies before that
    // line's CR LF.
    return unit.lineStart == 0 ? 0 : report.UnitAt(unit.lineStart - 1).lineEnd;
  }
  const std::string_view before = report.LineBytes(unit.lineStart, offset);
  // before is never empty here because offset > lineStart; the walk back stops at a lead byte or
  // at the line's first byte.
  std::size_t at = before.size() - 1;
  if (report.IsUtf8()) {
    while (at > 0 && IsUtf8Continuation(before[at])) --at;
  }
  return unit.lineStart + static_cast<long long>(at);
}

long long NextWordStart(const CReportBuffer& report, long long offset) {
  const LineText line = LineAround(report, offset);
  // At a line's end the next word start is the next line's start, which makes the line end a stop
  // of its own.
  if (line.at >= line.bytes.size()) return NextCharacter(report, offset);
  std::size_t end = line.at;
  const Kind kind = KindOf(line.bytes[end]);
  // On "ab, c" from 0 the loop passes "ab" and stops at the comma, at 2; the blank loop then adds
  // nothing.
  if (kind != Kind::Blank) {
    while (end < line.bytes.size() && KindOf(line.bytes[end]) == kind) ++end;
  }
  while (end < line.bytes.size() && KindOf(line.bytes[end]) == Kind::Blank) ++end;
  return line.start + static_cast<long long>(end);
}

long long PreviousWordStart(const CReportBuffer& report, long long offset) {
  const LineText line = LineAround(report, offset);
  if (line.at == 0) return PreviousCharacter(report, offset);
  std::size_t start = line.at;
  while (start > 0 && KindOf(line.bytes[start - 1]) == Kind::Blank) --start;
  // A line that is all blanks up to the caret goes back to the line's start, not into the line
  // before.
  if (start == 0) return line.start;
  const Kind kind = KindOf(line.bytes[start - 1]);
  while (start > 0 && KindOf(line.bytes[start - 1]) == kind) --start;
  return line.start + static_cast<long long>(start);
}

CReportSelection WordAt(const CReportBuffer& report, long long offset) {
  const LineText line = LineAround(report, offset);
  if (line.bytes.empty()) return {line.start, line.start};
  // At the line's end, the word that ends there.
  const std::size_t at = std::min(line.at, line.bytes.size() - 1);
  const Kind kind = KindOf(line.bytes[at]);
  std::size_t start = at;
  std::size_t end = at + 1;
  while (start > 0 && KindOf(line.bytes[start - 1]) == kind) --start;
  while (end < line.bytes.size() && KindOf(line.bytes[end]) == kind) ++end;
  return {line.start + static_cast<long long>(start), line.start + static_cast<long long>(end)};
}

CReportSelection WholeReport(const CReportBuffer& report) { return {0, report.GetLength()}; }
