/*
 * Records a dialog's control rectangles, font and DPI once, then on each DPI change moves the
 * window to the suggested rectangle and scales every recorded control rectangle and the font from
 * that first DPI. WindowDpi asks the per-monitor function when the system has it, else the screen
 * DC's vertical DPI. Capture must run before Apply, since Apply scales from m_dpi and m_controls.
 * Each font Apply makes is kept in m_scaledFont until the next Apply or the destructor deletes it.
 */
#include "app/windows/DpiLayout.h"

namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

// Looked up rather than imported, so that the program still starts on systems without it.
GetDpiForWindowFunction FindGetDpiForWindow() {
  const HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
  if (!user32) return nullptr;
  return reinterpret_cast<GetDpiForWindowFunction>(
      reinterpret_cast<void (*)()>(::GetProcAddress(user32, "GetDpiForWindow")));
}

// MulDiv works in 64 bits and rounds to nearest, so 100 moved from 96 to 144 gives 150 with no
// overflow of value times `to`.
int Scale(LONG value, UINT to, UINT from) {
  return ::MulDiv(value, static_cast<int>(to), static_cast<int>(from));
}

}  // namespace

UINT WindowDpi(HWND window) {
  // Resolved once, on the first call; the static keeps nullptr for good when the function is
  // absent.
  static const GetDpiForWindowFunction getDpiForWindow = FindGetDpiForWindow();
  if (getDpiForWindow) return getDpiForWindow(window);
  HDC dc = ::GetDC(window);
  const int dpi = ::GetDeviceCaps(dc, LOGPIXELSY);
  ::ReleaseDC(window, dc);
  // A failed or zero reading falls back to the default of 96.
  return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

CDpiLayout::~CDpiLayout() {
  if (m_scaledFont) ::DeleteObject(m_scaledFont);
}

void CDpiLayout::Capture(HWND dialog) {
  m_dpi = WindowDpi(dialog);
  m_font = LOGFONTW{};
  if (HGDIOBJ font = reinterpret_cast<HGDIOBJ>(::SendMessageW(dialog, WM_GETFONT, 0, 0))) {
    ::GetObjectW(font, sizeof m_font, &m_font);
  }
  m_controls.clear();
  for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    RECT place;
    ::GetWindowRect(child, &place);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
    m_controls.push_back({child, place});
  }
}

void CDpiLayout::Apply(HWND dialog, UINT dpi, const RECT& suggested) {
  if (dpi == 0) return;
  ::SetWindowPos(dialog, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  HFONT font = nullptr;
  if (m_font.lfHeight != 0) {
    LOGFONTW scaled = m_font;
    // Always scaled from the captured height, not from the last scaled one: an lfHeight of -12 at
    // 96 becomes -18 at 144.
    scaled.lfHeight = Scale(m_font.lfHeight, dpi, m_dpi);
    font = ::CreateFontIndirectW(&scaled);
  }
  for (const Control& control : m_controls) {
    const RECT& place = control.place;
    const int left = Scale(place.left, dpi, m_dpi);
    const int top = Scale(place.top, dpi, m_dpi);
    ::SetWindowPos(control.window, nullptr, left, top, Scale(place.right, dpi, m_dpi) - left,
                   Scale(place.bottom, dpi, m_dpi) - top, SWP_NOZORDER | SWP_NOACTIVATE);
    if (font) ::SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  }
  // The controls hold the new font now; the one they held before may go.
  if (font) {
    if (m_scaledFont) ::DeleteObject(m_scaledFont);
    m_scaledFont = font;
  }
}
