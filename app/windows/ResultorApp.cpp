#include "app/windows/ResultorApp.h"

#include <commctrl.h>

#include "app/windows/ResultorDlg.h"

BOOL CResultorApp::InitInstance() {
  // The dialogs host no embedded controls, so there is no control container to enable; the
  // progress window's bar is a common control, which must be registered first.
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_PROGRESS_CLASS};
  ::InitCommonControlsEx(&controls);
  CResultorDlg dialog;
  dialog.DoModal();
  return FALSE;
}
