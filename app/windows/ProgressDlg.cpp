#include "app/windows/ProgressDlg.h"

#include <commctrl.h>

#include <algorithm>

void CProgressDlg::SetProgress(long long done, long long total) {
  if (total <= 0) return;
  HWND bar = GetDlgItem(IDC_PROGRESS_BAR);
  ::SendMessageW(bar, PBM_SETRANGE32, 0, 1000);
  ::SendMessageW(bar, PBM_SETPOS, static_cast<WPARAM>(std::min(done, total) * 1000 / total), 0);
}

bool CProgressDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
  // Cancel, Escape and the close box all stop the run; the window goes when the run has ended.
  if (message == WM_COMMAND && (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == IDOK)) {
    ::EnableWindow(GetDlgItem(IDCANCEL), FALSE);
    m_onCancel();
    result = TRUE;
    return true;
  }
  return CDialog::OnMessage(message, wParam, lParam, result);
}
