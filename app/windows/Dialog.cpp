#include "app/windows/Dialog.h"

#include <new>

#include "app/windows/HelpPage.h"

INT_PTR CDialog::DoModal(HWND parent) {
  return ::DialogBoxParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(m_templateId), parent,
                           &CDialog::DialogProc, reinterpret_cast<LPARAM>(this));
}

bool CDialog::Create(HWND parent) {
  return ::CreateDialogParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(m_templateId), parent,
                              &CDialog::DialogProc, reinterpret_cast<LPARAM>(this)) != nullptr;
}

void CDialog::DestroyWindow() {
  if (m_hWnd) ::DestroyWindow(m_hWnd);
  m_hWnd = nullptr;
}

void CDialog::EndDialog(INT_PTR result) { ::EndDialog(m_hWnd, result); }

bool CDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
  switch (message) {
    case WM_DPICHANGED:
      m_layout.Apply(m_hWnd, LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      result = 0;
      return true;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(LOWORD(wParam));
        result = TRUE;
        return true;
      }
      return false;
    case WM_HELP:
      // F1 anywhere in a dialog; a dialog shown over another answers only once.
      OnHelp(m_hWnd);
      result = TRUE;
      return true;
    default:
      return false;
  }
}

// Where the dialog manager leaves a new dialog, the dialog framework centres it: over its
// owner, or on the screen's work area when it has none.
void CDialog::CenterWindow(HWND over) {
  RECT area;
  if (over) {
    ::GetWindowRect(over, &area);
  } else {
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  }
  RECT own;
  ::GetWindowRect(m_hWnd, &own);
  const int width = own.right - own.left;
  const int height = own.bottom - own.top;
  const int x = area.left + (area.right - area.left - width) / 2;
  const int y = area.top + (area.bottom - area.top - height) / 2;
  ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* dialog = reinterpret_cast<CDialog*>(lParam);
    ::SetWindowLongPtrW(window, DWLP_USER, lParam);
    dialog->m_hWnd = window;
    dialog->CenterWindow(::GetWindow(window, GW_OWNER));
    dialog->m_layout.Capture(window);
    return dialog->OnInitDialog();
  }
  auto* dialog = reinterpret_cast<CDialog*>(::GetWindowLongPtrW(window, DWLP_USER));
  if (!dialog) return FALSE;  // the few messages that come before WM_INITDIALOG
  INT_PTR result = FALSE;
  try {
    if (!dialog->OnMessage(message, wParam, lParam, result)) return FALSE;
  } catch (const std::bad_alloc&) {
    // No exception may cross the system's code: a handler without the memory it needs is left
    // undone. (The analysis tells the user of its own memory running out.)
    return TRUE;
  }
  // A dialog procedure answers most messages through DWLP_MSGRESULT and returns TRUE; a few,
  // such as the drag icon, it returns itself.
  if (message == WM_QUERYDRAGICON) return result;
  ::SetWindowLongPtrW(window, DWLP_MSGRESULT, result);
  return TRUE;
}
