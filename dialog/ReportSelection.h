#pragma once

#include <algorithm>

#include "dialog/ReportBuffer.h"

// What the result box has selected: the bytes between the anchor, where the selection began,
// and the caret, where it goes on. Both result boxes keep it and move it by the steps below,
// which know the report's characters, lines and words but nothing of a screen.
struct CReportSelection {
  long long anchor = 0;
  long long caret = 0;

  long long Start() const { return std::min(anchor, caret); }
  long long End() const { return std::max(anchor, caret); }
  bool IsEmpty() const { return anchor == caret; }

  // The caret at `offset`; the anchor stays with `extend` (Shift held), else comes along.
  void MoveTo(long long offset, bool extend) {
    caret = offset;
    if (!extend) anchor = offset;
  }
  bool operator==(const CReportSelection&) const = default;
};

// One character on or back from `offset`: a CR LF is one step, as is a UTF-8 character when
// the report is shown as UTF-8. Either end of the report stays where it is.
long long NextCharacter(const CReportBuffer& report, long long offset);
long long PreviousCharacter(const CReportBuffer& report, long long offset);

// Ctrl with the arrows, as an edit control steps: on to the start of the next word, past the
// rest of this one (or of a run of punctuation) and the blanks after it; back to the start of
// this word, or of the one before when at a start already. A line end is a stop of its own.
long long NextWordStart(const CReportBuffer& report, long long offset);
long long PreviousWordStart(const CReportBuffer& report, long long offset);

// What a double click at `offset` selects: the word (letters and digits, any byte of a non-
// ASCII character counting as a letter), run of punctuation or of blanks there, within its line.
CReportSelection WordAt(const CReportBuffer& report, long long offset);

CReportSelection WholeReport(const CReportBuffer& report);
