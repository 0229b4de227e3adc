#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "app/Resource.h"
#include "app/windows/WinApi.h"
#include "dialog/ReportBuffer.h"
#include "dialog/ReportSelection.h"
#include "dialog/ScreenLine.h"

// The result box: a read-only multi-line text box over a report of any size, window class
// kReportViewClass. It lays out only what is on screen (a line, or a long line's unit of a few
// kilobytes, at a time), wraps at its right edge and scrolls by the report's bytes, so that
// showing a report of hundreds of megabytes costs a screenful; an edit control, which lays out
// its whole text whenever it is set, takes minutes under Wine on a 13 MB report.
//
// Otherwise it is what a read-only edit control is to the user, to programs and to screen
// readers: a caret when it has the focus; selection by mouse (a double click a word, a triple
// click all) and keyboard (Shift with the arrows, Home, End, Page Up and Down, Ctrl+Home/End,
// Ctrl with the arrows by word, Ctrl+A); Ctrl+C and a menu of Copy and Select All; the edit
// messages WM_GETTEXT, WM_GETTEXTLENGTH, WM_SETTEXT, EM_GETSEL, EM_SETSEL, WM_COPY,
// EM_GETLINECOUNT (the report's lines: wrapped rows would need the whole report laid out),
// EM_LINESCROLL and EM_SCROLLCARET, in text positions (UTF-16 units, a CR LF two); and an
// accessible object of the text role (ReportAccessible.h).
inline constexpr wchar_t kReportViewClass[] = L"ResultorReport";

class CReportView {
 public:
  // The menu's commands, as an edit control numbers them.
  static constexpr UINT kCopyCommand = WM_COPY;
  static constexpr UINT kSelectAllCommand = EM_SETSEL;
  // Handed to the parent window as WM_COMMAND: the dialog saves the report.
  static constexpr UINT kSaveReportCommand = ID_SYS_SAVE_REPORT;

  // Registers the window class once per process; dialog templates can then name it.
  static void Register();
  // The view of a window of the class.
  static CReportView* FromHandle(HWND window);

  void SetReport(CReportBuffer report);
  const CReportBuffer& Report() const { return m_report; }
  const CReportSelection& Selection() const { return m_selection; }
  // The right-click menu as it stands now; the caller destroys it.
  HMENU MakeContextMenu() const;

 private:
  explicit CReportView(HWND window) : m_hWnd(window) {}
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnEditMessage(UINT message, WPARAM wParam, LPARAM lParam);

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

  // The screen line that shows `offset`, and where on it.
  Place PlaceOf(long long offset);
  int XOf(const Place& place, long long offset);
  long long OffsetAtX(const Place& place, int x);
  long long OffsetAt(POINT point);
  long long RowStart(const Place& place);
  long long RowEnd(const Place& place);
  long long VerticalMove(int rows);

  void Select(CReportSelection selection);
  void MoveCaret(long long offset, bool extend);
  void ScrollCaretIntoView();
  void UpdateCaret();
  void OnKeyDown(WPARAM key);
  void OnLeftButtonDown(POINT point);
  void OnContextMenu(POINT screen);
  void OnPaint();
  void Copy() const;
  void Relayout();
  HDC FontDC() const;
  void ReleaseFontDC(HDC dc) const;

  HWND m_hWnd;
  HFONT m_font = nullptr;
  int m_rowHeight = 16;
  int m_width = 0;
  CReportBuffer m_report;
  bool m_utf8 = true;
  std::unordered_map<long long, Laid> m_laid;  // by unit start, for the current width
  Place m_top;
  long long m_scale = 1;  // report bytes per scroll-bar step
  CReportSelection m_selection;
  bool m_selecting = false;
  bool m_hasCaret = false;
  bool m_afterDoubleClick = false;  // and when it came, for a triple click
  DWORD m_doubleClickTime = 0;
  POINT m_doubleClickPoint{};
  int m_wheel = 0;
};
