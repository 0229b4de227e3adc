/*
 * Wraps each report unit into screen rows by measuring its UTF-16 text in the box's font, and
 * converts between byte offsets and pixel positions within a row. Of serves laid units from
 * m_laid, which LayOut fills on demand, and Reformat sets a new font, width and row height and
 * empties that cache. Each measurement selects the font into a window DC through FontDC, and
 * ReleaseFontDC puts the stock font back before releasing the DC.
 */
#include "app/windows/ReportLayout.h"

#include <algorithm>
#include <climits>

#include "app/windows/WideText.h"

void CReportLayout::Reformat(HFONT font, int width) {
  m_font = font;
  // At least one pixel, so a box with no width still lays out.
  m_width = std::max(1, width);
  HDC dc = FontDC();
  TEXTMETRICW metrics;
  ::GetTextMetricsW(dc, &metrics);
  m_rowHeight = std::max(1, static_cast<int>(metrics.tmHeight));
  ReleaseFontDC(dc);
  m_laid.Clear();
}

HDC CReportLayout::FontDC() const {
  HDC dc = ::GetDC(m_hWnd);
  ::SelectObject(dc, DrawingFont());
  return dc;
}

void CReportLayout::ReleaseFontDC(HDC dc) const {
  ::SelectObject(dc, ::GetStockObject(SYSTEM_FONT));
  ::ReleaseDC(m_hWnd, dc);
}

const CReportLayout::Laid& CReportLayout::Of(const CReportBuffer::Unit& unit) {
  return m_laid.Of(unit, [this](const CReportBuffer::Unit& unit) { return LayOut(unit); });
}

CReportLayout::Laid CReportLayout::LayOut(const CReportBuffer::Unit& unit) const {
  Laid laid;
  WidenReportUnit(m_report.LineBytes(unit.start, unit.end), unit.start, m_utf8, laid.text,
                  laid.offsets);
  HDC dc = FontDC();
  const int length = static_cast<int>(laid.text.size());
  laid.rowStarts.push_back(0);
  for (int start = 0; start < length;) {
    int fit = 0;
    SIZE size;
    ::GetTextExtentExPointW(dc, laid.text.data() + start, length - start, m_width, &fit, nullptr,
                            &size);
    // At least one character a row, even one wider than the box, so the loop always advances.
    int end = start + std::max(fit, 1);
    if (end < length) {
      // At the last space that fits, as an edit control wraps, else wherever the room ends.
      const int space = static_cast<int>(laid.text.rfind(L' ', static_cast<std::size_t>(end)));
      if (space > start) end = space + 1;
      // A surrogate pair stays on one line.
      if (laid.text[end - 1] >= 0xD800 && laid.text[end - 1] < 0xDC00) ++end;
    }
    laid.rowStarts.push_back(end);
    start = end;
  }
  // An empty unit still gets one empty row: rowStarts {0, 0}.
  if (length == 0) laid.rowStarts.push_back(0);
  ReleaseFontDC(dc);
  return laid;
}

long long CReportLayout::RowStart(const ScreenLine& line) {
  const Laid& laid = Of(line.unit);
  // The byte offset of the row's first character, through offsets, which maps characters to bytes.
  return laid.offsets[static_cast<std::size_t>(laid.rowStarts[line.row])];
}

int CReportLayout::XOf(const ScreenLine& line, long long offset) {
  const Laid& laid = Of(line.unit);
  const int start = laid.rowStarts[static_cast<std::size_t>(line.row)];
  int end = start;
  // Counts the row's characters that lie before `offset`; their width in pixels is the x position.
  while (end < laid.rowStarts[static_cast<std::size_t>(line.row) + 1] &&
         laid.offsets[static_cast<std::size_t>(end)] < offset) {
    ++end;
  }
  HDC dc = FontDC();
  SIZE size{};
  ::GetTextExtentPoint32W(dc, laid.text.data() + start, end - start, &size);
  ReleaseFontDC(dc);
  return static_cast<int>(size.cx);
}

long long CReportLayout::OffsetAtX(const ScreenLine& line, double x) {
  const Laid& laid = Of(line.unit);
  const int start = laid.rowStarts[static_cast<std::size_t>(line.row)];
  const int end = laid.rowStarts[static_cast<std::size_t>(line.row) + 1];
  const int count = end - start;
  // extents[0] stays 0 for the boundary before the first character, and the call fills
  // extents[1..count] with running widths.
  std::vector<int> extents(static_cast<std::size_t>(count) + 1, 0);
  if (count > 0) {
    HDC dc = FontDC();
    int fit = 0;
    SIZE size;
    ::GetTextExtentExPointW(dc, laid.text.data() + start, count, INT_MAX, &fit, extents.data() + 1,
                            &size);
    ReleaseFontDC(dc);
  }
  // On a row that is not the unit's last, the boundary after its last character is left out, as
  // the next row starts there: a row of 5 characters then offers boundaries 0 to 4.
  const int last = line.row + 1 < laid.Rows() ? std::max(0, count - 1) : count;
  int index = 0;
  while (index < last && (extents[index] + extents[index + 1]) / 2 < x) ++index;
  return laid.offsets[static_cast<std::size_t>(start + index)];
}
