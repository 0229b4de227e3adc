#pragma once

#include "dialog/ReportBuffer.h"
#include "dialog/ScreenLine.h"

// What the result box's behaviour (CReportBox) needs of a toolkit's box: how it wraps a unit
// into rows and measures along a row, how much it shows, and word of every change. Offsets are
// the report's bytes; x and y are the box's own coordinates, in whatever units it draws in.
class CReportBoxView {
 public:
  virtual ~CReportBoxView() = default;

  // How many screen rows the box wraps `unit` into, at least one.
  virtual int RowsOf(const CReportBuffer::Unit& unit) = 0;
  // Where row `line` starts.
  virtual long long RowStart(const ScreenLine& line) = 0;
  // How far from the left the caret before `offset` stands on `line`, and the character
  // boundary on `line` nearest to `x`.
  virtual double XOf(const ScreenLine& line, long long offset) = 0;
  virtual long long OffsetAtX(const ScreenLine& line, double x) = 0;
  // The character boundary nearest to a point of the box.
  virtual long long OffsetAt(int x, int y) = 0;
  // How many whole rows the box shows, at least one; and its height.
  virtual int VisibleRows() const = 0;
  virtual int Height() const = 0;

  // The selection moved: the caret and the highlight are drawn anew.
  virtual void SelectionChanged() = 0;
  // Another line is on top: the scroll bar and the text are drawn anew.
  virtual void Scrolled() = 0;
};
