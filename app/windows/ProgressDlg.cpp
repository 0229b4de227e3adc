#include "app/windows/ProgressDlg.h"

#include <commctrl.h>

#include "dialog/ProgressPerMille.h"

CProgressDlg::~CProgressDlg() { RemoveMessageFilter(); }

void CProgressDlg::SetProgress(long long done, long long total) {
  const int perMille = ProgressPerMille(done, total);
  if (perMille < 0) return;
  HWND bar = GetDlgItem(IDC_PROGRESS_BAR);
  ::SendMessageW(bar, PBM_SETRANGE32, 0, 1000);
  ::SendMessageW(bar, PBM_SETPOS, static_cast<WPARAM>(perMille), 0);
}

BOOL CProgressDlg::OnInitDialog() {
  s_shown = this;
  m_messageFilter = ::SetWindowsHookExW(WH_MSGFILTER, &CProgressDlg::FilterMessage, nullptr,
                                        ::GetCurrentThreadId());
  return TRUE;
}

void CProgressDlg::RemoveMessageFilter() {
  if (m_messageFilter) ::UnhookWindowsHookEx(m_messageFilter);
  m_messageFilter = nullptr;
  if (s_shown == this) s_shown = nullptr;
}

bool CProgressDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
  // Cancel, Escape, Enter and the close box all stop the run; the window goes when the run has
  // ended.
  if (message == WM_COMMAND && (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == IDOK)) {
    ::EnableWindow(GetDlgItem(IDCANCEL), FALSE);
    m_onCancel();
    result = TRUE;
    return true;
  }
  if (message == WM_DESTROY) RemoveMessageFilter();
  return CDialog::OnMessage(message, wParam, lParam, result);
}

// The dialog manager calls the filter (MSGF_DIALOGBOX) from every IsDialogMessage, the one
// below included, which must not come back here.
LRESULT CALLBACK CProgressDlg::FilterMessage(int code, WPARAM wParam, LPARAM lParam) {
  static bool s_filtering = false;
  auto* message = reinterpret_cast<MSG*>(lParam);
  if (code == MSGF_DIALOGBOX && s_shown && !s_filtering) {
    const HWND window = s_shown->GetSafeHwnd();
    if (message->hwnd == window || ::IsChild(window, message->hwnd)) {
      s_filtering = true;
      const BOOL handled = ::IsDialogMessageW(window, message);
      s_filtering = false;
      if (handled) return TRUE;
    }
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
