#pragma once

#include <string>
#include <vector>

#include "app/windows/WinApi.h"
#include "dialog/ReportBuffer.h"
#include "dialog/ScreenLine.h"
#include "dialog/UnitLayouts.h"

// How the Windows result box lays a report out: each unit (a line, or a long line's stretch)
// decoded to UTF-16 and wrapped as an edit control wraps, at the last space that fits the box's
// width in its font, made when first needed and kept for a few screenfuls; and how far along a
// row a character stands, in pixels from the text's left edge.
class CReportLayout {
 public:
  // A unit decoded, with the byte offset of each character (and of its end), wrapped into
  // screen lines [rowStarts[i], rowStarts[i + 1]) of characters.
  struct Laid {
    std::wstring text;
    std::vector<long long> offsets;
    std::vector<int> rowStarts;
    int Rows() const { return static_cast<int>(rowStarts.size()) - 1; }
  };

  CReportLayout(const CReportBuffer& report, HWND window) : m_report(report), m_hWnd(window) {}

  // After the report changed; and after the box's font (nullptr: the GUI font) or width did.
  void Restart() {
    m_utf8 = m_report.IsUtf8();
    m_laid.Clear();
  }
  void Reformat(HFONT font, int width);
  HFONT Font() const { return m_font; }
  HGDIOBJ DrawingFont() const { return m_font ? m_font : ::GetStockObject(DEFAULT_GUI_FONT); }
  int RowHeight() const { return m_rowHeight; }

  // Good until the next call.
  const Laid& Of(const CReportBuffer::Unit& unit);
  int Rows(const CReportBuffer::Unit& unit) { return Of(unit).Rows(); }
  long long RowStart(const ScreenLine& line);
  int XOf(const ScreenLine& line, long long offset);
  // The character boundary nearest to `x` on the line; a wrapped line's last one is left to
  // the next line, which starts there.
  long long OffsetAtX(const ScreenLine& line, double x);

 private:
  Laid LayOut(const CReportBuffer::Unit& unit) const;
  HDC FontDC() const;
  void ReleaseFontDC(HDC dc) const;

  const CReportBuffer& m_report;
  HWND m_hWnd;
  HFONT m_font = nullptr;
  int m_width = 1;
  int m_rowHeight = 16;
  bool m_utf8 = true;
  CUnitLayouts<Laid> m_laid;
};
