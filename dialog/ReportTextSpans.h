#pragma once

#include "dialog/ReportBuffer.h"
#include "dialog/ReportSelection.h"

// The pieces of the report a screen reader asks for by offset: a character, a word, a sentence
// or a paragraph, each as the bytes [start, end) of the report. Each is found within the display
// unit that holds the offset (CReportBuffer::Unit: a line, or a few kilobytes of a longer one),
// so that no question costs more than a unit, whatever the report's size; a long line's unit
// ends a word or sentence that runs on past it.
enum class ReportTextKind { Character, Word, Sentence, Paragraph };

struct ReportTextSpan {
  long long start = 0;
  long long end = 0;
  bool operator==(const ReportTextSpan&) const = default;
};

// The piece that holds byte `offset`. A line end is a character and a word of its own, and ends
// the sentence and paragraph before it. At the report's end: an empty character there, else the
// piece that ends there.
ReportTextSpan ReportTextAt(const CReportBuffer& report, long long offset, ReportTextKind kind);
// The piece just before the one at `offset`, and the one just after it; empty at the report's
// start and end.
ReportTextSpan ReportTextBefore(const CReportBuffer& report, long long offset, ReportTextKind kind);
ReportTextSpan ReportTextAfter(const CReportBuffer& report, long long offset, ReportTextKind kind);

// The same steps for any way of cutting the report into pieces, `pieceAt(offset)` giving the
// piece that holds an offset (a result box's screen lines, say).
template <typename PieceAt>
ReportTextSpan PieceBefore(const CReportBuffer& report, long long offset, PieceAt pieceAt) {
  const ReportTextSpan at = pieceAt(offset);
  if (at.start <= 0) return {0, 0};
  return pieceAt(PreviousCharacter(report, at.start));
}

template <typename PieceAt>
ReportTextSpan PieceAfter(const CReportBuffer& report, long long offset, PieceAt pieceAt) {
  const ReportTextSpan at = pieceAt(offset);
  const long long length = report.GetLength();
  if (at.end >= length) return {length, length};
  return pieceAt(at.end);
}
