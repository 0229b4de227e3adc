#pragma once

#include "app/windows/ReportLayout.h"
#include "app/windows/WinApi.h"
#include "dialog/ReportBox.h"
#include "dialog/ReportBoxView.h"
#include "dialog/ReportBuffer.h"
#include "dialog/ReportSelection.h"
#include "dialog/Resource.h"

// The result box: a read-only multi-line text box over a report of any size, window class
// kReportViewClass. It lays out only what is on screen (a line, or a long line's unit of a few
// kilobytes, at a time), wraps at its right edge and scrolls by the report's bytes, so that
// showing a report of hundreds of megabytes costs a screenful; an edit control, which lays out
// its whole text whenever it is set, takes minutes under Wine on a 13 MB report.
//
// Otherwise it is what a read-only edit control is to the user, to programs and to screen
// readers. What keys, clicks and the wheel do is CReportBox's, as in the Qt dialog; this view
// turns window messages into its calls and paints. Ctrl+C and a menu of Copy and Select All; the
// edit messages WM_GETTEXT, WM_GETTEXTLENGTH, WM_SETTEXT, EM_GETSEL, EM_SETSEL, WM_COPY,
// EM_GETLINECOUNT (the report's lines: wrapped rows would need the whole report laid out),
// EM_LINESCROLL and EM_SCROLLCARET, in text positions (UTF-16 units, a CR LF two); and an
// accessible object of the text role (ReportAccessible.h).
inline constexpr wchar_t kReportViewClass[] = L"ResultorReport";

class CReportView : private CReportBoxView {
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
  const CReportBuffer& Report() const { return m_box.Report(); }
  const CReportSelection& Selection() const { return m_box.Selection(); }
  // The right-click menu as it stands now; the caller destroys it.
  HMENU MakeContextMenu() const;

 private:
  explicit CReportView(HWND window) : m_hWnd(window) {}
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnEditMessage(UINT message, WPARAM wParam, LPARAM lParam);

  // CReportBoxView
  int RowsOf(const CReportBuffer::Unit& unit) override { return m_layout.Rows(unit); }
  long long RowStart(const ScreenLine& line) override { return m_layout.RowStart(line); }
  // In the box's pixels, which start a margin left of the text.
  double XOf(const ScreenLine& line, long long offset) override {
    return kMargin + m_layout.XOf(line, offset);
  }
  long long OffsetAtX(const ScreenLine& line, double x) override {
    return m_layout.OffsetAtX(line, x - kMargin);
  }
  long long OffsetAt(int x, int y) override;
  int VisibleRows() const override;
  int Height() const override;
  void SelectionChanged() override;
  void Scrolled() override;

  void OnScroll(WORD action);
  void UpdateScrollBar();
  void UpdateCaret();
  void OnKeyDown(WPARAM key);
  void OnLeftButtonDown(POINT point);
  void OnContextMenu(POINT screen);
  void OnPaint();
  void Copy() const;
  void Relayout(HFONT font);

  static constexpr int kMargin = 2;  // pixels between the border and the text

  HWND m_hWnd;
  CReportBox m_box{*this};
  CReportLayout m_layout{m_box.Report(), m_hWnd};
  bool m_hasCaret = false;
  CReportSelection m_notified;  // the selection screen readers last heard of
};
