#pragma once

#include <vector>

#include "app/windows/WinApi.h"

// A dialog's layout scaled to a new DPI when its window moves to a monitor of another one
// (WM_DPICHANGED), which a per-monitor-aware program must do itself: the window takes the
// rectangle the system suggests, and each control its place and font scaled from where the
// dialog manager put them at the start, so that moves back and forth add no rounding.
class CDpiLayout {
 public:
  CDpiLayout() = default;
  ~CDpiLayout();
  CDpiLayout(const CDpiLayout&) = delete;
  CDpiLayout& operator=(const CDpiLayout&) = delete;

  // Remembers the places of the controls of `dialog`, just made, its font and its DPI.
  void Capture(HWND dialog);
  // What WM_DPICHANGED asks: `dpi` the new DPI, `suggested` the window's new rectangle.
  void Apply(HWND dialog, UINT dpi, const RECT& suggested);

 private:
  struct Control {
    HWND window;
    RECT place;  // in the dialog's client coordinates
  };

  UINT m_dpi = USER_DEFAULT_SCREEN_DPI;
  LOGFONTW m_font{};
  std::vector<Control> m_controls;
  HFONT m_scaledFont = nullptr;
};

// The DPI that `window` is shown at: its monitor's where the system tells it (Windows 10 1607
// and later), else the system's.
UINT WindowDpi(HWND window);
