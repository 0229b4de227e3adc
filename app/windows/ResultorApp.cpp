#include "app/windows/ResultorApp.h"

#include "app/windows/ResultorDlg.h"

BOOL CResultorApp::InitInstance() {
  // The dialogs host no embedded controls, so there is no control container to enable.
  CResultorDlg dialog;
  dialog.DoModal();
  return FALSE;
}
