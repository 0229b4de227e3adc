#pragma once

#include <QFont>
#include <QTextLayout>
#include <memory>

#include "dialog/ReportBuffer.h"
#include "dialog/ScreenLine.h"
#include "dialog/UnitLayouts.h"

// How the Qt result box lays a report out: each unit (a line, or a long line's stretch) a
// QTextLayout wrapped at the box's width in its font, made when first needed and kept for a few
// screenfuls; and the report's byte offsets as the layouts' text indexes and back.
class CReportLayout {
 public:
  struct LaidOut {
    std::unique_ptr<QTextLayout> layout;
    bool oneBytePerIndex = true;  // text indexes are byte offsets from the unit's start
  };

  explicit CReportLayout(const CReportBuffer& report) : m_report(report) {}

  // After the report changed; and after the box's font or width did.
  void Restart() {
    m_utf8 = m_report.IsUtf8();
    m_layouts.Clear();
  }
  void Reformat(const QFont& font, int width, int lineSpacing);

  // Good until the next call.
  LaidOut& Of(const CReportBuffer::Unit& unit);
  QTextLine LineOf(const ScreenLine& line) { return Of(line.unit).layout->lineAt(line.row); }
  int IndexOf(const CReportBuffer::Unit& unit, long long offset);
  long long OffsetOf(const CReportBuffer::Unit& unit, int index);

  int Rows(const CReportBuffer::Unit& unit) { return Of(unit).layout->lineCount(); }
  long long RowStart(const ScreenLine& line) {
    return OffsetOf(line.unit, LineOf(line).textStart());
  }
  double XOf(const ScreenLine& line, long long offset) {
    return LineOf(line).cursorToX(IndexOf(line.unit, offset));
  }
  long long OffsetAtX(const ScreenLine& line, double x,
                      QTextLine::CursorPosition mode = QTextLine::CursorBetweenCharacters) {
    return OffsetOf(line.unit, LineOf(line).xToCursor(x, mode));
  }
  std::size_t Size() const { return m_layouts.Size(); }

 private:
  LaidOut LayOut(const CReportBuffer::Unit& unit) const;

  const CReportBuffer& m_report;
  bool m_utf8 = true;
  QFont m_font;
  int m_width = 1;
  int m_lineSpacing = 1;
  CUnitLayouts<LaidOut> m_layouts;
};
