#include "app/windows/ReportView.h"

#include <windowsx.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <new>

#include "app/windows/ReportAccessible.h"
#include "app/windows/WideText.h"

namespace {

constexpr int kMargin = 2;                // pixels between the border and the text
constexpr std::size_t kCacheUnits = 512;  // laid-out units kept before the cache starts over

// One unit's bytes as characters, each with the offset of the byte it starts at. A unit never
// cuts a character, and a report shown as UTF-8 is valid UTF-8 throughout.
void Decode(std::string_view bytes, long long start, bool utf8, std::wstring& text,
            std::vector<long long>& offsets) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    unsigned code = lead;
    std::size_t length = 1;
    if (utf8 && lead >= 0xC0) {
      length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
      code = lead & (0x3F >> (length - 1));
      for (std::size_t k = 1; k < length && i + k < bytes.size(); ++k) {
        code = (code << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
      }
    } else if (!utf8 && lead >= 0x80) {
      wchar_t wide = 0;
      ::MultiByteToWideChar(1252, 0, &bytes[i], 1, &wide, 1);
      code = wide;
    }
    // Control characters take no room on screen: shown as spaces, as they are selectable.
    if (code < 0x20 || code == 0x7F) code = L' ';
    if (code >= 0x10000) {
      text += static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10));
      offsets.push_back(start + static_cast<long long>(i));
      code = 0xDC00 + ((code - 0x10000) & 0x3FF);
    }
    text += static_cast<wchar_t>(code);
    offsets.push_back(start + static_cast<long long>(i));
    i += length;
  }
  offsets.push_back(start + static_cast<long long>(bytes.size()));
}

int CaretWidth() {
  DWORD width = 1;
  ::SystemParametersInfoW(SPI_GETCARETWIDTH, 0, &width, 0);
  return static_cast<int>(std::max<DWORD>(width, 1));
}

}  // namespace

void CReportView::Register() {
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

CReportView* CReportView::FromHandle(HWND window) {
  return reinterpret_cast<CReportView*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK CReportView::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    ::SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(new (std::nothrow) CReportView(window)));
  }
  CReportView* view = FromHandle(window);
  if (!view) return ::DefWindowProcW(window, message, wParam, lParam);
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

void CReportView::SetReport(CReportBuffer report) {
  m_report = std::move(report);
  m_utf8 = m_report.IsUtf8();
  m_laid.clear();
  m_top = Place{m_report.FirstUnit(), 0};
  m_selection = CReportSelection();
  m_scale = m_report.GetLength() / 0x7FFF0000 + 1;
  UpdateScrollBar();
  UpdateCaret();
  ::InvalidateRect(m_hWnd, nullptr, TRUE);
  NotifyReportReplaced(m_hWnd);
}

HDC CReportView::FontDC() const {
  HDC dc = ::GetDC(m_hWnd);
  ::SelectObject(dc, m_font ? m_font : ::GetStockObject(DEFAULT_GUI_FONT));
  return dc;
}

void CReportView::ReleaseFontDC(HDC dc) const {
  ::SelectObject(dc, ::GetStockObject(SYSTEM_FONT));
  ::ReleaseDC(m_hWnd, dc);
}

const CReportView::Laid& CReportView::LayOut(const CReportBuffer::Unit& unit) {
  if (auto found = m_laid.find(unit.start); found != m_laid.end()) return found->second;
  if (m_laid.size() >= kCacheUnits) m_laid.clear();
  Laid laid;
  Decode(m_report.LineBytes(unit.start, unit.end), unit.start, m_utf8, laid.text, laid.offsets);
  HDC dc = FontDC();
  const int length = static_cast<int>(laid.text.size());
  laid.rowStarts.push_back(0);
  for (int start = 0; start < length;) {
    int fit = 0;
    SIZE size;
    ::GetTextExtentExPointW(dc, laid.text.data() + start, length - start, std::max(m_width, 1),
                            &fit, nullptr, &size);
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
  if (length == 0) laid.rowStarts.push_back(0);
  ReleaseFontDC(dc);
  return m_laid.emplace(unit.start, std::move(laid)).first->second;
}

bool CReportView::Next(Place& place) { return NextScreenLine(m_report, place, RowsOf()); }

// The top line that puts the report's last line at the bottom of the view.
CReportView::Place CReportView::LastTop() { return LastPageTop(m_report, VisibleRows(), RowsOf()); }

void CReportView::ScrollTo(Place top) {
  const Place last = LastTop();
  m_top = last.IsBefore(top) ? last : top;
  UpdateScrollBar();
  UpdateCaret();
  ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CReportView::ScrollRows(int rows) {
  ScrollTo(MoveScreenLines(m_report, m_top, rows, RowsOf()));
}

int CReportView::VisibleRows() const {
  RECT client;
  ::GetClientRect(m_hWnd, &client);
  return std::max(1, static_cast<int>(client.bottom - client.top - 2 * kMargin) / m_rowHeight);
}

int CReportView::ValueOf(long long offset) const { return static_cast<int>(offset / m_scale); }

void CReportView::UpdateScrollBar() {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  const Place last = LastTop();
  // The thumb's size is what the screen shows of the report's bytes, at least one step.
  const long long shown = std::max(1LL, (m_report.GetLength() - last.unit.start));
  info.nMin = 0;
  info.nMax = ValueOf(m_report.GetLength());
  info.nPage = static_cast<UINT>(std::max(1LL, shown / m_scale));
  info.nPos = m_top.IsBefore(last) ? ValueOf(m_top.unit.start) : info.nMax;
  if (last.unit.start == 0 && last.row == 0) info.nMax = 0;  // all of it on screen
  ::SetScrollInfo(m_hWnd, SB_VERT, &info, TRUE);
}

void CReportView::OnScroll(WORD action) {
  switch (action) {
    case SB_LINEUP:
      return ScrollRows(-1);
    case SB_LINEDOWN:
      return ScrollRows(1);
    case SB_PAGEUP:
      return ScrollRows(-std::max(1, VisibleRows() - 1));
    case SB_PAGEDOWN:
      return ScrollRows(std::max(1, VisibleRows() - 1));
    case SB_TOP:
      return ScrollTo(Place{m_report.FirstUnit(), 0});
    case SB_BOTTOM:
      return ScrollTo(LastTop());
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      SCROLLINFO info{};
      info.cbSize = sizeof info;
      info.fMask = SIF_TRACKPOS;
      ::GetScrollInfo(m_hWnd, SB_VERT, &info);
      return ScrollTo(Place{m_report.UnitAt(static_cast<long long>(info.nTrackPos) * m_scale), 0});
    }
    default:
      return;
  }
}

CReportView::Place CReportView::PlaceOf(long long offset) {
  Place place{m_report.UnitAt(offset), 0};
  const Laid& laid = LayOut(place.unit);
  while (place.row + 1 < laid.Rows() &&
         laid.offsets[static_cast<std::size_t>(laid.rowStarts[place.row + 1])] <= offset) {
    ++place.row;
  }
  return place;
}

int CReportView::XOf(const Place& place, long long offset) {
  const Laid& laid = LayOut(place.unit);
  const int start = laid.rowStarts[static_cast<std::size_t>(place.row)];
  int end = start;
  while (end < laid.rowStarts[static_cast<std::size_t>(place.row) + 1] &&
         laid.offsets[static_cast<std::size_t>(end)] < offset) {
    ++end;
  }
  HDC dc = FontDC();
  SIZE size{};
  ::GetTextExtentPoint32W(dc, laid.text.data() + start, end - start, &size);
  ReleaseFontDC(dc);
  return kMargin + static_cast<int>(size.cx);
}

// The character boundary nearest to `x` on the line; a wrapped line's last one is left to
// the next line, which starts there.
long long CReportView::OffsetAtX(const Place& place, int x) {
  const Laid& laid = LayOut(place.unit);
  const int start = laid.rowStarts[static_cast<std::size_t>(place.row)];
  const int end = laid.rowStarts[static_cast<std::size_t>(place.row) + 1];
  const int count = end - start;
  std::vector<int> extents(static_cast<std::size_t>(count) + 1, 0);
  if (count > 0) {
    HDC dc = FontDC();
    int fit = 0;
    SIZE size;
    ::GetTextExtentExPointW(dc, laid.text.data() + start, count, INT_MAX, &fit, extents.data() + 1,
                            &size);
    ReleaseFontDC(dc);
  }
  const int last = place.row + 1 < laid.Rows() ? std::max(0, count - 1) : count;
  int index = 0;
  while (index < last && (extents[index] + extents[index + 1]) / 2 < x - kMargin) ++index;
  return laid.offsets[static_cast<std::size_t>(start + index)];
}

long long CReportView::OffsetAt(POINT point) {
  if (point.y < kMargin) return RowStart(m_top);
  Place place = m_top;
  for (int row = (point.y - kMargin) / m_rowHeight; row > 0 && Next(place); --row) {
  }
  return OffsetAtX(place, point.x);
}

long long CReportView::RowStart(const Place& place) {
  const Laid& laid = LayOut(place.unit);
  return laid.offsets[static_cast<std::size_t>(laid.rowStarts[place.row])];
}

long long CReportView::RowEnd(const Place& place) {
  const Laid& laid = LayOut(place.unit);
  const int end = laid.rowStarts[static_cast<std::size_t>(place.row) + 1];
  // Before the space where a wrapped line breaks.
  const bool wrapped = place.row + 1 < laid.Rows();
  return laid.offsets[static_cast<std::size_t>(wrapped ? end - 1 : end)];
}

// The caret `rows` screen lines up or down, as near its column as the line there allows.
long long CReportView::VerticalMove(int rows) {
  const Place from = PlaceOf(m_selection.caret);
  const int x = XOf(from, m_selection.caret);
  return OffsetAtX(MoveScreenLines(m_report, from, rows, RowsOf()), x);
}

void CReportView::Select(CReportSelection selection) {
  const long long length = m_report.GetLength();
  selection.anchor = std::clamp(selection.anchor, 0LL, length);
  selection.caret = std::clamp(selection.caret, 0LL, length);
  const bool moved = !(selection == m_selection);
  m_selection = selection;
  UpdateCaret();
  ::InvalidateRect(m_hWnd, nullptr, FALSE);
  if (moved) NotifySelectionMoved(m_hWnd);
}

void CReportView::MoveCaret(long long offset, bool extend) {
  CReportSelection selection = m_selection;
  selection.MoveTo(offset, extend);
  Select(selection);
  ScrollCaretIntoView();
}

void CReportView::ScrollCaretIntoView() {
  const Place caret = PlaceOf(m_selection.caret);
  if (caret.IsBefore(m_top)) return ScrollTo(caret);
  const Place bottom = MoveScreenLines(m_report, m_top, VisibleRows() - 1, RowsOf());
  if (bottom.IsBefore(caret))
    ScrollTo(MoveScreenLines(m_report, caret, 1 - VisibleRows(), RowsOf()));
}

// The caret where the selection goes on, out of sight when that line is not on screen.
void CReportView::UpdateCaret() {
  if (!m_hasCaret) return;
  const Place caret = PlaceOf(m_selection.caret);
  Place place = m_top;
  int row = 0;
  const int rows = VisibleRows();
  while (row <= rows && place.IsBefore(caret) && Next(place)) ++row;
  const bool shown = row <= rows && place.unit.start == caret.unit.start && place.row == caret.row;
  if (shown) {
    ::SetCaretPos(XOf(caret, m_selection.caret), kMargin + row * m_rowHeight);
  } else {
    ::SetCaretPos(-1000, -1000);
  }
}

void CReportView::OnKeyDown(WPARAM key) {
  const bool control = ::GetKeyState(VK_CONTROL) < 0;
  const bool shift = ::GetKeyState(VK_SHIFT) < 0;
  const int page = std::max(1, VisibleRows() - 1);
  switch (key) {
    case 'A':
      if (control) Select(WholeReport(m_report));
      return;
    case 'C':
    case VK_INSERT:
      if (control) Copy();
      return;
    case VK_LEFT:
      if (control) return MoveCaret(PreviousWordStart(m_report, m_selection.caret), shift);
      // Without Shift a selection gives way to its start, as in an edit control.
      if (!shift && !m_selection.IsEmpty()) return MoveCaret(m_selection.Start(), false);
      return MoveCaret(PreviousCharacter(m_report, m_selection.caret), shift);
    case VK_RIGHT:
      if (control) return MoveCaret(NextWordStart(m_report, m_selection.caret), shift);
      if (!shift && !m_selection.IsEmpty()) return MoveCaret(m_selection.End(), false);
      return MoveCaret(NextCharacter(m_report, m_selection.caret), shift);
    case VK_UP:
    case VK_DOWN:
      return MoveCaret(VerticalMove(key == VK_UP ? -1 : 1), shift);
    case VK_PRIOR:
    case VK_NEXT: {
      const int rows = key == VK_PRIOR ? -page : page;
      const long long to = VerticalMove(rows);
      ScrollRows(rows);
      return MoveCaret(to, shift);
    }
    case VK_HOME:
      return MoveCaret(control ? 0 : RowStart(PlaceOf(m_selection.caret)), shift);
    case VK_END:
      return MoveCaret(control ? m_report.GetLength() : RowEnd(PlaceOf(m_selection.caret)), shift);
    default:
      return;
  }
}

void CReportView::OnLeftButtonDown(POINT point) {
  ::SetFocus(m_hWnd);
  // The click after a double click, close by in time and place, selects everything.
  const DWORD now = static_cast<DWORD>(::GetMessageTime());
  const bool triple =
      m_afterDoubleClick && now - m_doubleClickTime <= ::GetDoubleClickTime() &&
      std::abs(point.x - m_doubleClickPoint.x) <= ::GetSystemMetrics(SM_CXDOUBLECLK) &&
      std::abs(point.y - m_doubleClickPoint.y) <= ::GetSystemMetrics(SM_CYDOUBLECLK);
  m_afterDoubleClick = false;
  if (triple) return Select(WholeReport(m_report));
  ::SetCapture(m_hWnd);
  m_selecting = true;
  MoveCaret(OffsetAt(point), ::GetKeyState(VK_SHIFT) < 0);
}

HMENU CReportView::MakeContextMenu() const {
  HMENU menu = ::CreatePopupMenu();
  if (!menu) return nullptr;
  ::AppendMenuW(menu, MF_STRING | (m_selection.IsEmpty() ? MF_GRAYED : MF_ENABLED), kCopyCommand,
                L"&Copy");
  ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  ::AppendMenuW(menu, MF_STRING | (m_report.IsEmpty() ? MF_GRAYED : MF_ENABLED), kSelectAllCommand,
                L"Select &All");
  // A run and a message leave the box empty: with no report shown there is nothing to save.
  ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  ::AppendMenuW(menu, MF_STRING | (m_report.IsEmpty() ? MF_GRAYED : MF_ENABLED), kSaveReportCommand,
                L"Save Report As...\tCtrl+S");
  return menu;
}

void CReportView::OnContextMenu(POINT screen) {
  ::SetFocus(m_hWnd);
  if (screen.x == -1 && screen.y == -1) {
    // From the keyboard: at the caret.
    ::GetCaretPos(&screen);
    if (screen.x < 0) screen = POINT{kMargin, kMargin};
    ::ClientToScreen(m_hWnd, &screen);
  }
  HMENU menu = MakeContextMenu();
  if (!menu) return;
  const UINT command =
      static_cast<UINT>(::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                         screen.x, screen.y, 0, m_hWnd, nullptr));
  ::DestroyMenu(menu);
  if (command == kCopyCommand) Copy();
  if (command == kSelectAllCommand) Select(WholeReport(m_report));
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
  HGDIOBJ old = ::SelectObject(dc, m_font ? m_font : ::GetStockObject(DEFAULT_GUI_FONT));
  ::SetBkMode(dc, OPAQUE);
  // The selection in the highlight's colours while the box has the focus, in grey without.
  const bool focused = ::GetFocus() == m_hWnd;
  const COLORREF selectedText = ::GetSysColor(focused ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT);
  const COLORREF selectedBack = ::GetSysColor(focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
  const long long from = m_selection.Start();
  const long long to = m_selection.End();
  Place place = m_top;
  for (int y = kMargin; y < client.bottom; y += m_rowHeight) {
    const Laid& laid = LayOut(place.unit);
    const int start = laid.rowStarts[static_cast<std::size_t>(place.row)];
    const int end = laid.rowStarts[static_cast<std::size_t>(place.row) + 1];
    const auto isSelected = [&](int i) {
      const long long offset = laid.offsets[static_cast<std::size_t>(i)];
      return offset >= from && offset < to;
    };
    int x = kMargin;
    // Each run of characters in or out of the selection in its own colours.
    for (int i = start; i < end;) {
      const bool selected = isSelected(i);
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
    if (!Next(place)) break;
  }
  ::SelectObject(dc, old);
  ::EndPaint(m_hWnd, &paint);
}

void CReportView::Copy() const {
  const long long from = m_selection.Start();
  const long long to = m_selection.End();
  if (from == to || !::OpenClipboard(m_hWnd)) return;
  ::EmptyClipboard();
  const long long units = m_report.TextIndexOf(to) - m_report.TextIndexOf(from);
  if (HGLOBAL memory =
          ::GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(units + 1) * sizeof(wchar_t))) {
    auto* text = static_cast<wchar_t*>(::GlobalLock(memory));
    bool copied = false;
    try {
      text[CopyReportText(m_report, from, to, text, units)] = L'\0';
      copied = true;
    } catch (const std::bad_alloc&) {
      // The clipboard stays empty.
    }
    ::GlobalUnlock(memory);
    if (!copied || !::SetClipboardData(CF_UNICODETEXT, memory)) ::GlobalFree(memory);
  }
  ::CloseClipboard();
}

void CReportView::Relayout() {
  RECT client;
  ::GetClientRect(m_hWnd, &client);
  m_width = std::max(1, static_cast<int>(client.right) - 2 * kMargin);
  HDC dc = FontDC();
  TEXTMETRICW metrics;
  ::GetTextMetricsW(dc, &metrics);
  m_rowHeight = std::max(1, static_cast<int>(metrics.tmHeight));
  ReleaseFontDC(dc);
  m_laid.clear();
  m_top.row = 0;
  if (m_hasCaret) {
    // A caret as tall as the font's lines.
    ::DestroyCaret();
    ::CreateCaret(m_hWnd, nullptr, CaretWidth(), m_rowHeight);
    ::ShowCaret(m_hWnd);
  }
  ScrollTo(m_top);
}

LRESULT CReportView::OnEditMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(m_report.TextLength());
    case WM_GETTEXT: {
      if (wParam == 0 || lParam == 0) return 0;
      auto* buffer = reinterpret_cast<wchar_t*>(lParam);
      const long long copied = CopyReportText(m_report, 0, m_report.GetLength(), buffer,
                                              static_cast<long long>(wParam) - 1);
      buffer[copied] = L'\0';
      return static_cast<LRESULT>(copied);
    }
    case WM_SETTEXT: {
      const auto* text = reinterpret_cast<const wchar_t*>(lParam);
      SetReport(CReportBuffer(Utf8Bytes(text ? text : L"").View()));
      return TRUE;
    }
    case EM_GETSEL: {
      const long long start = m_report.TextIndexOf(m_selection.Start());
      const long long end = m_report.TextIndexOf(m_selection.End());
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(start);
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(end);
      return start > 0xFFFF || end > 0xFFFF ? -1 : MAKELRESULT(start, end);
    }
    case EM_SETSEL: {
      // As an edit control takes them: a start of -1 keeps only the caret, an end of -1 (or
      // any below 0) is the text's end; the caret goes to the end given.
      const auto start = static_cast<int>(wParam);
      const auto end = static_cast<int>(lParam);
      if (start == -1) {
        Select({m_selection.caret, m_selection.caret});
        return 0;
      }
      const long long caret = end < 0 ? m_report.GetLength() : m_report.OffsetOfTextIndex(end);
      Select({m_report.OffsetOfTextIndex(start), caret});
      return 0;
    }
    case WM_COPY:
      Copy();
      return 0;
    case EM_GETLINECOUNT:
      return static_cast<LRESULT>(m_report.LineCount());
    case EM_LINESCROLL:
      ScrollRows(static_cast<int>(lParam));
      return TRUE;
    case EM_SCROLLCARET:
      ScrollCaretIntoView();
      return TRUE;
    default:
      return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
  }
}

LRESULT CReportView::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFONT:
      m_font = reinterpret_cast<HFONT>(wParam);
      Relayout();
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(m_font);
    case WM_SIZE:
      Relayout();
      return 0;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // painted whole by WM_PAINT
    case WM_SETFOCUS:
      m_hasCaret = ::CreateCaret(m_hWnd, nullptr, CaretWidth(), m_rowHeight) != FALSE;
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
    case WM_MOUSEWHEEL: {
      m_wheel += GET_WHEEL_DELTA_WPARAM(wParam);
      const int notches = m_wheel / WHEEL_DELTA;
      m_wheel -= notches * WHEEL_DELTA;
      ScrollRows(-3 * notches);
      return 0;
    }
    case WM_GETDLGCODE:
      // As an edit control: the arrows are its own, and tabbing in selects all.
      return DLGC_WANTARROWS | DLGC_HASSETSEL;
    case WM_KEYDOWN:
      OnKeyDown(wParam);
      return 0;
    case WM_LBUTTONDOWN:
      OnLeftButtonDown({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_LBUTTONDBLCLK: {
      const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      m_afterDoubleClick = true;
      m_doubleClickTime = static_cast<DWORD>(::GetMessageTime());
      m_doubleClickPoint = point;
      Select(WordAt(m_report, OffsetAt(point)));
      return 0;
    }
    case WM_MOUSEMOVE:
      if (m_selecting) {
        const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        RECT client;
        ::GetClientRect(m_hWnd, &client);
        // Dragging past an edge scrolls the selection on.
        if (point.y < 0) ScrollRows(-1);
        if (point.y >= client.bottom) ScrollRows(1);
        Select({m_selection.anchor, OffsetAt(point)});
      }
      return 0;
    case WM_LBUTTONUP:
      m_selecting = false;
      ::ReleaseCapture();
      return 0;
    case WM_CONTEXTMENU:
      OnContextMenu({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_GETOBJECT:
      if (static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT) {
        IAccessible* accessible = NewReportAccessible(m_hWnd);
        if (!accessible) return 0;
        const LRESULT result = ::LresultFromObject(IID_IAccessible, wParam, accessible);
        accessible->Release();
        return result;
      }
      return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
    default:
      return OnEditMessage(message, wParam, lParam);
  }
}
