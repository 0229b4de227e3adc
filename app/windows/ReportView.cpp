#include "app/windows/ReportView.h"

#include <windowsx.h>

#include <algorithm>
#include <cstring>
#include <new>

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
  m_anchor = m_caret = 0;
  m_scale = m_report.GetLength() / 0x7FFF0000 + 1;
  UpdateScrollBar();
  ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

const CReportView::Laid& CReportView::LayOut(const CReportBuffer::Unit& unit) {
  if (auto found = m_laid.find(unit.start); found != m_laid.end()) return found->second;
  if (m_laid.size() >= kCacheUnits) m_laid.clear();
  Laid laid;
  Decode(m_report.LineBytes(unit.start, unit.end), unit.start, m_utf8, laid.text, laid.offsets);
  HDC dc = ::GetDC(m_hWnd);
  HGDIOBJ old = ::SelectObject(dc, m_font ? m_font : ::GetStockObject(DEFAULT_GUI_FONT));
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
  ::SelectObject(dc, old);
  ::ReleaseDC(m_hWnd, dc);
  return m_laid.emplace(unit.start, std::move(laid)).first->second;
}

bool CReportView::Next(Place& place) { return NextScreenLine(m_report, place, RowsOf()); }

// The top line that puts the report's last line at the bottom of the view.
CReportView::Place CReportView::LastTop() { return LastPageTop(m_report, VisibleRows(), RowsOf()); }

void CReportView::ScrollTo(Place top) {
  const Place last = LastTop();
  m_top = last.IsBefore(top) ? last : top;
  UpdateScrollBar();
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

long long CReportView::OffsetAt(POINT point) {
  Place place = m_top;
  for (int row = (point.y - kMargin) / m_rowHeight; row > 0 && Next(place); --row) {
  }
  if (point.y < kMargin) return m_top.unit.start;
  const Laid& laid = LayOut(place.unit);
  const int start = laid.rowStarts[static_cast<std::size_t>(place.row)];
  const int end = laid.rowStarts[static_cast<std::size_t>(place.row) + 1];
  HDC dc = ::GetDC(m_hWnd);
  HGDIOBJ old = ::SelectObject(dc, m_font ? m_font : ::GetStockObject(DEFAULT_GUI_FONT));
  int fit = 0;
  SIZE size;
  ::GetTextExtentExPointW(dc, laid.text.data() + start, end - start,
                          std::max(0, static_cast<int>(point.x) - kMargin), &fit, nullptr, &size);
  ::SelectObject(dc, old);
  ::ReleaseDC(m_hWnd, dc);
  return laid.offsets[static_cast<std::size_t>(start + fit)];
}

void CReportView::OnPaint() {
  PAINTSTRUCT paint;
  HDC dc = ::BeginPaint(m_hWnd, &paint);
  RECT client;
  ::GetClientRect(m_hWnd, &client);
  ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_WINDOW));
  HGDIOBJ old = ::SelectObject(dc, m_font ? m_font : ::GetStockObject(DEFAULT_GUI_FONT));
  ::SetBkMode(dc, OPAQUE);
  const long long from = std::min(m_anchor, m_caret);
  const long long to = std::max(m_anchor, m_caret);
  Place place = m_top;
  for (int y = kMargin; y < client.bottom; y += m_rowHeight) {
    const Laid& laid = LayOut(place.unit);
    const int start = laid.rowStarts[static_cast<std::size_t>(place.row)];
    const int end = laid.rowStarts[static_cast<std::size_t>(place.row) + 1];
    int x = kMargin;
    // Each run of characters in or out of the selection in its own colours.
    for (int i = start; i < end;) {
      const bool selected = laid.offsets[static_cast<std::size_t>(i)] >= from &&
                            laid.offsets[static_cast<std::size_t>(i)] < to;
      int j = i + 1;
      while (j < end && (laid.offsets[static_cast<std::size_t>(j)] >= from &&
                         laid.offsets[static_cast<std::size_t>(j)] < to) == selected) {
        ++j;
      }
      ::SetTextColor(dc, ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
      ::SetBkColor(dc, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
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
  const long long from = std::min(m_anchor, m_caret);
  const long long to = std::max(m_anchor, m_caret);
  if (from == to || !::OpenClipboard(m_hWnd)) return;
  const std::wstring text = ReportDisplayText(CReportBuffer(m_report.Bytes(from, to)));
  ::EmptyClipboard();
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    std::memcpy(::GlobalLock(memory), text.c_str(), bytes);
    ::GlobalUnlock(memory);
    if (!::SetClipboardData(CF_UNICODETEXT, memory)) ::GlobalFree(memory);
  }
  ::CloseClipboard();
}

void CReportView::Relayout() {
  RECT client;
  ::GetClientRect(m_hWnd, &client);
  m_width = std::max(1, static_cast<int>(client.right) - 2 * kMargin);
  HDC dc = ::GetDC(m_hWnd);
  HGDIOBJ old = ::SelectObject(dc, m_font ? m_font : ::GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICW metrics;
  ::GetTextMetricsW(dc, &metrics);
  m_rowHeight = std::max(1, static_cast<int>(metrics.tmHeight));
  ::SelectObject(dc, old);
  ::ReleaseDC(m_hWnd, dc);
  m_laid.clear();
  m_top.row = 0;
  ScrollTo(m_top);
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
      return DLGC_WANTARROWS;
    case WM_KEYDOWN: {
      const bool control = ::GetKeyState(VK_CONTROL) < 0;
      if (control && wParam == 'A') {
        m_anchor = 0;
        m_caret = m_report.GetLength();
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
      } else if (control && (wParam == 'C' || wParam == VK_INSERT)) {
        Copy();
      } else if (wParam == VK_UP || wParam == VK_DOWN) {
        ScrollRows(wParam == VK_UP ? -1 : 1);
      } else if (wParam == VK_PRIOR || wParam == VK_NEXT) {
        OnScroll(wParam == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN);
      } else if (wParam == VK_HOME || wParam == VK_END) {
        OnScroll(wParam == VK_HOME ? SB_TOP : SB_BOTTOM);
      }
      return 0;
    }
    case WM_LBUTTONDOWN:
      ::SetFocus(m_hWnd);
      ::SetCapture(m_hWnd);
      m_selecting = true;
      m_caret = OffsetAt({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      if (::GetKeyState(VK_SHIFT) >= 0) m_anchor = m_caret;
      ::InvalidateRect(m_hWnd, nullptr, FALSE);
      return 0;
    case WM_MOUSEMOVE:
      if (m_selecting) {
        const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        RECT client;
        ::GetClientRect(m_hWnd, &client);
        // Dragging past an edge scrolls the selection on.
        if (point.y < 0) ScrollRows(-1);
        if (point.y >= client.bottom) ScrollRows(1);
        m_caret = OffsetAt(point);
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
      }
      return 0;
    case WM_LBUTTONUP:
      m_selecting = false;
      ::ReleaseCapture();
      return 0;
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(ReportDisplayText(m_report).size());
    case WM_GETTEXT: {
      if (wParam == 0) return 0;
      const std::wstring text = ReportDisplayText(m_report);
      const std::size_t copied = std::min(text.size(), static_cast<std::size_t>(wParam) - 1);
      auto* buffer = reinterpret_cast<wchar_t*>(lParam);
      std::memcpy(buffer, text.data(), copied * sizeof(wchar_t));
      buffer[copied] = L'\0';
      return static_cast<LRESULT>(copied);
    }
    case WM_SETTEXT: {
      const auto* text = reinterpret_cast<const wchar_t*>(lParam);
      SetReport(CReportBuffer(Utf8Bytes(text ? text : L"").View()));
      return TRUE;
    }
    default:
      return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
  }
}
