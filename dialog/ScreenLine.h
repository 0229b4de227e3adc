#pragma once

#include <algorithm>

#include "dialog/ReportBuffer.h"

// A line on screen: row `row` of a report unit as a result box wraps it. Both result boxes move
// through a report by these; `rowsOf(unit)` tells how many rows a box wraps a unit into, so that
// only the units passed over are ever laid out.
struct ScreenLine {
  CReportBuffer::Unit unit;
  int row = 0;

  bool IsBefore(const ScreenLine& other) const {
    return unit.start < other.unit.start || (unit.start == other.unit.start && row < other.row);
  }
};

// False, with `line` unchanged, at the report's end.
template <class RowsOf>
bool NextScreenLine(const CReportBuffer& report, ScreenLine& line, RowsOf&& rowsOf) {
  if (line.row + 1 < rowsOf(line.unit)) {
    ++line.row;
    return true;
  }
  CReportBuffer::Unit unit = line.unit;
  if (!report.NextUnit(unit)) return false;
  line = ScreenLine{unit, 0};
  return true;
}

// False, with `line` unchanged, at the report's start.
template <class RowsOf>
bool PreviousScreenLine(const CReportBuffer& report, ScreenLine& line, RowsOf&& rowsOf) {
  if (line.row > 0) {
    --line.row;
    return true;
  }
  CReportBuffer::Unit unit = line.unit;
  if (!report.PreviousUnit(unit)) return false;
  line = ScreenLine{unit, std::max(0, rowsOf(unit) - 1)};
  return true;
}

// `line` moved by `count` screen lines, back when negative, as far as the report goes.
template <class RowsOf>
ScreenLine MoveScreenLines(const CReportBuffer& report, ScreenLine line, int count,
                           RowsOf&& rowsOf) {
  for (; count > 0 && NextScreenLine(report, line, rowsOf); --count) {
  }
  for (; count < 0 && PreviousScreenLine(report, line, rowsOf); ++count) {
  }
  return line;
}

// The top line that puts the report's last line at the bottom of a box of `visibleRows`, found
// from the end so that the rest of the report needs no layout.
template <class RowsOf>
ScreenLine LastPageTop(const CReportBuffer& report, int visibleRows, RowsOf&& rowsOf) {
  const CReportBuffer::Unit last = report.LastUnit();
  const ScreenLine bottom{last, std::max(0, rowsOf(last) - 1)};
  return MoveScreenLines(report, bottom, 1 - std::max(1, visibleRows), rowsOf);
}
