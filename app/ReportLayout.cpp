/*
 * Lays each report unit out as a QTextLayout when it is first asked for, and keeps it in m_layouts
 * until Reformat or Restart clears them. It also converts between the report's byte offsets and
 * the layouts' UTF-16 text indexes. Reformat supplies the font, width and line spacing that LayOut
 * uses.
 */
#include "app/ReportLayout.h"

#include <QTextOption>
#include <algorithm>

#include "app/ReportText.h"
#include "text/Utf8Text.h"

void CReportLayout::Reformat(const QFont& font, int width, int lineSpacing) {
  m_font = font;
  // Clamped to at least 1, so the line width stays positive before the box has a size.
  m_width = std::max(1, width);
  m_lineSpacing = lineSpacing;
  m_layouts.Clear();
}

CReportLayout::LaidOut& CReportLayout::Of(const CReportBuffer::Unit& unit) {
  return m_layouts.Of(unit, [this](const CReportBuffer::Unit& unit) { return LayOut(unit); });
}

CReportLayout::LaidOut CReportLayout::LayOut(const CReportBuffer::Unit& unit) const {
  const std::string_view bytes = m_report.LineBytes(unit.start, unit.end);
  LaidOut laidOut;
  // Windows-1252 text and pure-ASCII UTF-8 both map one byte to one index, which lets IndexOf and
  // OffsetOf skip decoding.
  laidOut.oneBytePerIndex = !m_utf8 || IsAscii(bytes);
  laidOut.layout = std::make_unique<QTextLayout>(DecodeReportBytes(bytes, m_utf8), m_font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  laidOut.layout->setTextOption(option);
  laidOut.layout->setCacheEnabled(true);
  laidOut.layout->beginLayout();
  for (int y = 0;; y += m_lineSpacing) {
    QTextLine line = laidOut.layout->createLine();
    if (!line.isValid()) break;
    line.setLineWidth(m_width);
    line.setPosition(QPointF(0, y));
  }
  laidOut.layout->endLayout();
  return laidOut;
}

// Byte offsets and text indexes differ only for UTF-8 beyond ASCII.
int CReportLayout::IndexOf(const CReportBuffer::Unit& unit, long long offset) {
  // Offsets outside the unit are clamped to its ends.
  offset = std::clamp(offset, unit.start, unit.end);
  if (Of(unit).oneBytePerIndex) return int(offset - unit.start);
  return int(Utf16Length(m_report.LineBytes(unit.start, offset)));
}

long long CReportLayout::OffsetOf(const CReportBuffer::Unit& unit, int index) {
  if (Of(unit).oneBytePerIndex) return std::min(unit.start + index, unit.end);
  const std::string_view bytes = m_report.LineBytes(unit.start, unit.end);
  return unit.start + static_cast<long long>(Utf8OffsetOfUtf16Index(bytes, std::size_t(index)));
}
