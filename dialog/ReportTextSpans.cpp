#include "dialog/ReportTextSpans.h"

#include <algorithm>
#include <string_view>

namespace {

using Unit = CReportBuffer::Unit;

// The line end after `unit`'s line, as far as the report holds one.
ReportTextSpan LineEndAfter(const CReportBuffer& report, const Unit& unit) {
  return {unit.lineEnd, std::min(unit.nextLine, report.GetLength())};
}

bool IsBlank(char byte) { return byte == ' ' || byte == '\t'; }
bool EndsSentence(char byte) { return byte == '.' || byte == '!' || byte == '?'; }

// As a double click takes words: letters and digits (any byte of a non-ASCII character counting
// as a letter), or a run of blanks, or of punctuation.
int WordClassOf(char byte) {
  const auto value = static_cast<unsigned char>(byte);
  if (IsBlank(byte)) return 0;
  const bool letter = (value >= '0' && value <= '9') || (value >= 'A' && value <= 'Z') ||
                      (value >= 'a' && value <= 'z') || byte == '_' || value >= 0x80;
  return letter ? 1 : 2;
}

ReportTextSpan WordIn(const std::string_view bytes, std::size_t at) {
  const int kind = WordClassOf(bytes[at]);
  std::size_t start = at;
  std::size_t end = at + 1;
  while (start > 0 && WordClassOf(bytes[start - 1]) == kind) --start;
  while (end < bytes.size() && WordClassOf(bytes[end]) == kind) ++end;
  return {static_cast<long long>(start), static_cast<long long>(end)};
}

// A sentence runs to a '.', '!' or '?' that a blank follows, and takes the blanks after it.
ReportTextSpan SentenceIn(const std::string_view bytes, std::size_t at) {
  const auto endsBefore = [&](std::size_t i) {
    return i > 0 && i < bytes.size() && IsBlank(bytes[i]) && EndsSentence(bytes[i - 1]);
  };
  const auto pastBlanks = [&](std::size_t i) {
    while (i < bytes.size() && IsBlank(bytes[i])) ++i;
    return i;
  };
  std::size_t start = 0;
  for (std::size_t i = 0; i <= at; ++i) {
    if (endsBefore(i) && pastBlanks(i) <= at) start = pastBlanks(i);
  }
  std::size_t end = at;
  while (end < bytes.size() && !endsBefore(end)) ++end;
  return {static_cast<long long>(start), static_cast<long long>(pastBlanks(end))};
}

ReportTextSpan WithinUnit(const CReportBuffer& report, long long offset, ReportTextKind kind) {
  const Unit unit = report.UnitAt(offset);
  if (offset >= unit.lineEnd) {
    // On a line end: the break itself, or what it ends.
    if (kind == ReportTextKind::Character || kind == ReportTextKind::Word) {
      return LineEndAfter(report, unit);
    }
    if (unit.end > unit.start) return WithinUnit(report, unit.end - 1, kind);
    return LineEndAfter(report, unit);  // an empty line
  }
  switch (kind) {
    case ReportTextKind::Character:
      return {offset, NextCharacter(report, offset)};
    case ReportTextKind::Word:
    case ReportTextKind::Sentence: {
      const std::string_view bytes = report.LineBytes(unit.start, unit.end);
      const auto at = static_cast<std::size_t>(offset - unit.start);
      const ReportTextSpan within =
          kind == ReportTextKind::Word ? WordIn(bytes, at) : SentenceIn(bytes, at);
      ReportTextSpan span{unit.start + within.start, unit.start + within.end};
      // The last sentence of a line takes the line end.
      if (kind == ReportTextKind::Sentence && span.end == unit.lineEnd) {
        span.end = LineEndAfter(report, unit).end;
      }
      return span;
    }
    case ReportTextKind::Paragraph:
      return {unit.start, unit.EndsLine() ? LineEndAfter(report, unit).end : unit.end};
  }
  return {offset, offset};
}

}  // namespace

ReportTextSpan ReportTextAt(const CReportBuffer& report, long long offset, ReportTextKind kind) {
  const long long length = report.GetLength();
  offset = std::clamp(offset, 0LL, length);
  if (offset == length) {
    if (kind == ReportTextKind::Character || length == 0) return {length, length};
    return WithinUnit(report, PreviousCharacter(report, length), kind);
  }
  return WithinUnit(report, offset, kind);
}

ReportTextSpan ReportTextBefore(const CReportBuffer& report, long long offset,
                                ReportTextKind kind) {
  return PieceBefore(report, offset, [&](long long at) { return ReportTextAt(report, at, kind); });
}

ReportTextSpan ReportTextAfter(const CReportBuffer& report, long long offset, ReportTextKind kind) {
  return PieceAfter(report, offset, [&](long long at) { return ReportTextAt(report, at, kind); });
}
