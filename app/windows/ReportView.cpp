/*
 * Shows a report as a read-only, scrolling, wrapping text box in its own window class. Each window
 * owns a CReportView that is created at WM_NCCREATE and deleted at WM_NCDESTROY. WindowProc passes
 * every message to OnMessage, which turns keys, mouse input and scrolling into calls on m_box and
 * answers edit messages through OnEditMessage. The box calls back through the CReportBoxView
 * overrides (Scrolled, SelectionChanged, OffsetAt and the layout queries), and those move the
 * scroll bar and caret, repaint, and tell screen readers. OnPaint draws only the rows from the
 * box's top line down to the bottom of the client area.
 */
#include "app/windows/ReportView.h"

#include <windowsx.h>

#include <algorithm>
#include <new>
#include <utility>

#include "app/windows/ReportAccessible.h"

namespace {

// Reads the system caret width; if the call fails the width stays 1, and a reported 0 is also
// raised to 1 so the caret never vanishes.
int CaretWidth() {
  DWORD width = 1;
  ::SystemParametersInfoW(SPI_GETCARETWIDTH, 0, &width, 0);
  return static_cast<int>(std::max<DWORD>(width, 1));
}

}  // namespace

void CReportView::Register() {
  // A function-local static runs the lambda once per process, so repeated calls do not register
  // the class again. CS_DBLCLKS is what makes WM_LBUTTONDBLCLK arrive for DoubleClick.
  static const bool registered = [] {
    WNDCLASSW windowClass{};
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = &CReportView::WindowProc;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_IBEAM);
    windowClass.lpszClassName = kReportViewClass;
    return ::RegisterClassW(&windowClass) != 0;
  }();
  (void)registered;
}

// Returns null before WM_NCCREATE has stored the view and after WM_NCDESTROY has cleared it.
CReportView* CReportView::FromHandle(HWND window) {
  return reinterpret_cast<CReportView*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK CReportView::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages that arrive before WM_NCCREATE, or while no view could be allocated, get only default
  // processing.
  if (message == WM_NCCREATE) {
    ::SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(new (std::nothrow) CReportView(window)));
  }
  CReportView* view = FromHandle(window);
  if (!view) return ::DefWindowProcW(window, message, wParam, lParam);
  // The pointer is cleared before the delete so that any later message for this handle finds no
  // view.
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    delete view;
    return ::DefWindowProcW(window, message, wParam, lParam);
  }
  try {
    return view->OnMessage(message, wParam, lParam);
  } catch (const std::bad_alloc&) {
    // No exception may cross the system's code: without memory for a layout or a copy, that
    // paint or copy is left undone.
    return 0;
  }
}

// The order matters: the layout restarts on the new report and m_notified is reset, so the next
// selection change is announced. Scrolled then redraws the bar, caret and text before screen
// readers hear of the new report.
void CReportView::SetReport(CReportBuffer report) {
  m_box.SetReport(std::move(report));
  m_layout.Restart();
  m_notified = CReportSelection();
  Scrolled();
  NotifyReportReplaced(m_hWnd);
}

int CReportView::VisibleRows() const {
  // For example, a client height of 100 and rows of 16 give (100 - 4) / 16 = 6 rows. A height
  // smaller than the margins still counts as 1 row.
  return std::max(1, (Height() - 2 * kMargin) / m_layout.RowHeight());
}

int CReportView::Height() const {
  RECT client;
  ::GetClientRect(m_hWnd, &client);
  return static_cast<int>(client.bottom - client.top);
}

void CReportView::Scrolled() {
  UpdateScrollBar();
  UpdateCaret();
  ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CReportView::SelectionChanged() {
  UpdateCaret();
  ::InvalidateRect(m_hWnd, nullptr, FALSE);
  // Screen readers hear of a selection only when it moved.
  if (m_box.Selection() == m_notified) return;
  m_notified = m_box.Selection();
  NotifySelectionMoved(m_hWnd);
}

void CReportView::UpdateScrollBar() {
  // Positions are scaled through m_box.ValueOf from byte offsets to scroll units. The page is the
  // part from the last possible top line to the end. If the last screenful starts 200 bytes before
  // the end, nPage is ValueOf(200).
  const long long length = Report().GetLength();
  const ScreenLine last = m_box.LastTop();
  const ScreenLine& top = m_box.Top();
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  // The thumb's size is what the screen shows of the report's bytes, at least one step.
  info.nMin = 0;
  info.nMax = m_box.ValueOf(length);
  info.nPage = static_cast<UINT>(std::max(1, m_box.ValueOf(length - last.unit.start)));
  // Once the top has reached the last possible top line, the thumb is put at the very end instead
  // of at the top line's own start.
  info.nPos = top.IsBefore(last) ? m_box.ValueOf(top.unit.start) : info.nMax;
  // A zero range, together with SIF_DISABLENOSCROLL, shows the bar disabled rather than hiding it.
  if (last.unit.start == 0 && last.row == 0) info.nMax = 0;  // all of it on screen
  ::SetScrollInfo(m_hWnd, SB_VERT, &info, TRUE);
}

void CReportView::OnScroll(WORD action) {
  switch (action) {
    case SB_LINEUP:
      return m_box.Scroll(CReportBox::Step::RowUp);
    case SB_LINEDOWN:
      return m_box.Scroll(CReportBox::Step::RowDown);
    case SB_PAGEUP:
      return m_box.Scroll(CReportBox::Step::PageUp);
    case SB_PAGEDOWN:
      return m_box.Scroll(CReportBox::Step::PageDown);
    case SB_TOP:
      return m_box.ScrollTo(ScreenLine{Report().FirstUnit(), 0});
    case SB_BOTTOM:
      return m_box.ScrollTo(m_box.LastTop());
    // The position is read through SIF_TRACKPOS because it is 32 bits wide, while the message's
    // own high word holds only 16 bits.
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      SCROLLINFO info{};
      info.cbSize = sizeof info;
      info.fMask = SIF_TRACKPOS;
      ::GetScrollInfo(m_hWnd, SB_VERT, &info);
      return m_box.ScrollToValue(info.nTrackPos);
    }
    default:
      return;
  }
}

long long CReportView::OffsetAt(int x, int y) {
  // A click in the top margin maps to the start of the first row on screen. Otherwise, with
  // 16-pixel rows, y = 40 gives row (40 - 2) / 16 = 2.
  if (y < kMargin) return RowStart(m_box.Top());
  return OffsetAtX(m_box.LineAtRow((y - kMargin) / m_layout.RowHeight()), x);
}

// The caret where the selection goes on, out of sight when that line is not on screen.
void CReportView::UpdateCaret() {
  if (!m_hasCaret) return;
  const long long caret = m_box.Selection().caret;
  const ScreenLine line = m_box.PlaceOf(caret);
  const int row = m_box.ScreenRowOf(line);
  // A negative row means the caret's line is off screen, and the caret is parked far outside the
  // client area.
  if (row >= 0) {
    ::SetCaretPos(static_cast<int>(XOf(line, caret)), kMargin + row * m_layout.RowHeight());
  } else {
    ::SetCaretPos(-1000, -1000);
  }
}

void CReportView::OnKeyDown(WPARAM key) {
  // A negative GetKeyState value means the key is down. Ctrl+A selects all whether or not Shift is
  // held. Keys that are neither handled here nor in kKeys are ignored.
  const bool control = ::GetKeyState(VK_CONTROL) < 0;
  const bool shift = ::GetKeyState(VK_SHIFT) < 0;
  using Key = CReportBox::Key;
  static const std::pair<WPARAM, Key> kKeys[] = {
      {VK_LEFT, Key::Left},    {VK_RIGHT, Key::Right},   {VK_UP, Key::Up},     {VK_DOWN, Key::Down},
      {VK_PRIOR, Key::PageUp}, {VK_NEXT, Key::PageDown}, {VK_HOME, Key::Home}, {VK_END, Key::End},
  };
  if (key == 'A' && control) return m_box.OnKey(Key::SelectAll, false, false);
  if ((key == 'C' || key == VK_INSERT) && control) return Copy();
  for (const auto& [virtualKey, boxKey] : kKeys) {
    if (key == virtualKey) return m_box.OnKey(boxKey, shift, control);
  }
}

// The capture keeps WM_MOUSEMOVE and WM_LBUTTONUP arriving while a drag leaves the window. The
// message time and the system's double-click time and area let the box tell a second press from a
// new one.
void CReportView::OnLeftButtonDown(POINT point) {
  ::SetFocus(m_hWnd);
  ::SetCapture(m_hWnd);
  m_box.Press(point.x, point.y, ::GetKeyState(VK_SHIFT) < 0, static_cast<DWORD>(::GetMessageTime()),
              {::GetDoubleClickTime(), ::GetSystemMetrics(SM_CXDOUBLECLK),
               ::GetSystemMetrics(SM_CYDOUBLECLK)});
}

// Each item is enabled or grayed from the box's state at the moment the menu is built.
HMENU CReportView::MakeContextMenu() const {
  HMENU menu = ::CreatePopupMenu();
  if (!menu) return nullptr;
  const auto state = [](bool enabled) { return MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED); };
  ::AppendMenuW(menu, state(m_box.CanCopy()), kCopyCommand, L"&Copy");
  ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  ::AppendMenuW(menu, state(m_box.CanSelectAll()), kSelectAllCommand, L"Select &All");
  // A run and a message leave the box empty: with no report shown there is nothing to save.
  ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  ::AppendMenuW(menu, state(!Report().IsEmpty()), kSaveReportCommand, L"Save Report As...\tCtrl+S");
  return menu;
}

void CReportView::OnContextMenu(POINT screen) {
  ::SetFocus(m_hWnd);
  // The point is (-1, -1) when the menu was opened from the keyboard. Because a hidden caret is
  // parked at a negative x, the menu then opens at the text's top-left corner.
  if (screen.x == -1 && screen.y == -1) {
    // From the keyboard: at the caret.
    ::GetCaretPos(&screen);
    if (screen.x < 0) screen = POINT{kMargin, kMargin};
    ::ClientToScreen(m_hWnd, &screen);
  }
  HMENU menu = MakeContextMenu();
  if (!menu) return;
  // With TPM_RETURNCMD the chosen command is returned here instead of being posted. The menu is
  // therefore destroyed before the command runs, and 0 means nothing was chosen.
  const UINT command =
      static_cast<UINT>(::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                         screen.x, screen.y, 0, m_hWnd, nullptr));
  ::DestroyMenu(menu);
  if (command == kCopyCommand) Copy();
  if (command == kSelectAllCommand) m_box.SelectAll();
  // Saving belongs to the parent dialog, which receives the usual WM_COMMAND with this window as
  // lParam.
  if (command == kSaveReportCommand) {
    ::SendMessageW(::GetParent(m_hWnd), WM_COMMAND, kSaveReportCommand,
                   reinterpret_cast<LPARAM>(m_hWnd));
  }
}

void CReportView::OnPaint() {
  PAINTSTRUCT paint;
  HDC dc = ::BeginPaint(m_hWnd, &paint);
  RECT client;
  ::GetClientRect(m_hWnd, &client);
  ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_WINDOW));
  HGDIOBJ old = ::SelectObject(dc, m_layout.DrawingFont());
  ::SetBkMode(dc, OPAQUE);
  // The selection in the highlight's colours while the box has the focus, in grey without.
  const bool focused = ::GetFocus() == m_hWnd;
  const COLORREF selectedText = ::GetSysColor(focused ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT);
  const COLORREF selectedBack = ::GetSysColor(focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
  const long long from = Selection().Start();
  const long long to = Selection().End();
  ScreenLine line = m_box.Top();
  // One screen line is drawn per row until the client's bottom is passed or the report has no
  // further line.
  for (int y = kMargin; y < client.bottom; y += m_layout.RowHeight()) {
    const CReportLayout::Laid& laid = m_layout.Of(line.unit);
    // rowStarts[row] and rowStarts[row + 1] bound this row's characters in laid.text, and offsets
    // maps each character to its byte offset in the report.
    const int start = laid.rowStarts[static_cast<std::size_t>(line.row)];
    const int end = laid.rowStarts[static_cast<std::size_t>(line.row) + 1];
    const auto isSelected = [&](int i) {
      const long long offset = laid.offsets[static_cast<std::size_t>(i)];
      return offset >= from && offset < to;
    };
    int x = kMargin;
    // Each run of characters in or out of the selection in its own colours.
    for (int i = start; i < end;) {
      const bool selected = isSelected(i);
      // Like characters are grouped into runs. For a row of characters 0 to 10 with the selection
      // covering 3 to 6, this draws 0 to 3, 3 to 6 and 6 to 10, each run starting where the
      // measured width of the previous one ends.
      int j = i + 1;
      while (j < end && isSelected(j) == selected) ++j;
      ::SetTextColor(dc, selected ? selectedText : ::GetSysColor(COLOR_WINDOWTEXT));
      ::SetBkColor(dc, selected ? selectedBack : ::GetSysColor(COLOR_WINDOW));
      ::TextOutW(dc, x, y, laid.text.data() + i, j - i);
      SIZE size;
      ::GetTextExtentPoint32W(dc, laid.text.data() + i, j - i, &size);
      x += size.cx;
      i = j;
    }
    if (!NextScreenLine(Report(), line, [this](const auto& unit) { return RowsOf(unit); })) break;
  }
  ::SelectObject(dc, old);
  ::EndPaint(m_hWnd, &paint);
}

void CReportView::Relayout(HFONT font) {
  RECT client;
  ::GetClientRect(m_hWnd, &client);
  // The wrap width is the client width less both margins, so resizing changes where lines break.
  m_layout.Reformat(font, static_cast<int>(client.right) - 2 * kMargin);
  if (m_hasCaret) {
    // A caret as tall as the font's lines.
    ::DestroyCaret();
    ::CreateCaret(m_hWnd, nullptr, CaretWidth(), m_layout.RowHeight());
    ::ShowCaret(m_hWnd);
  }
  // The box is told last, after the layout and caret match the new font and width.
  m_box.Relaid();
}

LRESULT CReportView::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // The point is decoded for every message but is used only by the mouse messages. The signed
  // macros keep negative coordinates on monitors left of or above the primary one.
  const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_SETFONT:
      Relayout(reinterpret_cast<HFONT>(wParam));
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(m_layout.Font());
    case WM_SIZE:
      Relayout(m_layout.Font());
      return 0;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // painted whole by WM_PAINT
    case WM_SETFOCUS:
      // Focus changes repaint the whole text because the selection's colours depend on whether the
      // box has focus.
      m_hasCaret = ::CreateCaret(m_hWnd, nullptr, CaretWidth(), m_layout.RowHeight()) != FALSE;
      UpdateCaret();
      if (m_hasCaret) ::ShowCaret(m_hWnd);
      ::InvalidateRect(m_hWnd, nullptr, FALSE);
      return 0;
    case WM_KILLFOCUS:
      if (m_hasCaret) ::DestroyCaret();
      m_hasCaret = false;
      ::InvalidateRect(m_hWnd, nullptr, FALSE);
      return 0;
    case WM_VSCROLL:
      OnScroll(LOWORD(wParam));
      return 0;
    case WM_MOUSEWHEEL:
      m_box.Wheel(GET_WHEEL_DELTA_WPARAM(wParam), 3);
      return 0;
    case WM_GETDLGCODE:
      // As an edit control: the arrows are its own, and tabbing in selects all.
      return DLGC_WANTARROWS | DLGC_HASSETSEL;
    case WM_KEYDOWN:
      OnKeyDown(wParam);
      return 0;
    case WM_LBUTTONDOWN:
      OnLeftButtonDown(point);
      return 0;
    case WM_LBUTTONDBLCLK:
      m_box.DoubleClick(point.x, point.y, static_cast<DWORD>(::GetMessageTime()));
      return 0;
    case WM_MOUSEMOVE:
      m_box.Drag(point.x, point.y);
      return 0;
    case WM_LBUTTONUP:
      m_box.Release();
      ::ReleaseCapture();
      return 0;
    case WM_CONTEXTMENU:
      OnContextMenu(point);
      return 0;
    case WM_GETOBJECT:
      // lParam is narrowed to 32 bits before comparing because OBJID_CLIENT is negative and lParam
      // is 64 bits wide on 64-bit builds.
      if (static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT) {
        IAccessible* accessible = NewReportAccessible(m_hWnd);
        if (!accessible) return 0;
        // LresultFromObject takes its own reference, so the one from NewReportAccessible is
        // released whatever the result.
        const LRESULT result = ::LresultFromObject(IID_IAccessible, wParam, accessible);
        accessible->Release();
        return result;
      }
      return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
    default:
      return OnEditMessage(message, wParam, lParam);
  }
}
