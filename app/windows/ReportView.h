#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "app/windows/WinApi.h"
#include "dialog/ReportBuffer.h"
#include "dialog/ScreenLine.h"

// The result box: a read-only view of a report of any size, window class kReportViewClass. It
// lays out only what is on screen (a line, or a long line's unit of a few kilobytes, at a
// time), wraps at its right edge and scrolls by the report's bytes, so that showing a report of
// hundreds of megabytes costs a screenful. An edit control, which lays out its whole text
// whenever it is set, takes minutes under Wine on a 13 MB report. The user selects with the
// mouse, or all with Ctrl+A, and copies with Ctrl+C; WM_GETTEXT and WM_SETTEXT work as on an
// edit control.
inline constexpr wchar_t kReportViewClass[] = L"ResultorReport";

class CReportView {
 public:
  // Registers the window class once per process; dialog templates can then name it.
  static void Register();
  // The view of a window of the class.
  static CReportView* FromHandle(HWND window);

  void SetReport(CReportBuffer report);

 private:
  explicit CReportView(HWND window) : m_hWnd(window) {}
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

  // A unit decoded, with the byte offset of each character (and of its end), wrapped into
  // screen lines [rowStarts[i], rowStarts[i + 1]) of characters.
  struct Laid {
    std::wstring text;
    std::vector<long long> offsets;
    std::vector<int> rowStarts;
    int Rows() const { return static_cast<int>(rowStarts.size()) - 1; }
  };
  using Place = ScreenLine;

  const Laid& LayOut(const CReportBuffer::Unit& unit);
  auto RowsOf() {
    return [this](const CReportBuffer::Unit& unit) { return LayOut(unit).Rows(); };
  }
  bool Next(Place& place);
  Place LastTop();
  void ScrollTo(Place top);
  void ScrollRows(int rows);
  void OnScroll(WORD action);
  void UpdateScrollBar();
  int VisibleRows() const;
  int ValueOf(long long offset) const;
  long long OffsetAt(POINT point);
  void OnPaint();
  void Copy() const;
  void Relayout();

  HWND m_hWnd;
  HFONT m_font = nullptr;
  int m_rowHeight = 16;
  int m_width = 0;
  CReportBuffer m_report;
  bool m_utf8 = true;
  std::unordered_map<long long, Laid> m_laid;  // by unit start, for the current width
  Place m_top;
  long long m_scale = 1;  // report bytes per scroll-bar step
  long long m_anchor = 0;
  long long m_caret = 0;
  bool m_selecting = false;
  int m_wheel = 0;
};
