#include "app/windows/ResultorApp.h"

#include <commctrl.h>
#include <shellapi.h>

#include "app/windows/ResultorDlg.h"

BOOL CResultorApp::InitInstance() {
  // The dialogs host no embedded controls, so there is no control container to enable; the
  // progress window's bar is a common control, which must be registered first.
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_PROGRESS_CLASS};
  ::InitCommonControlsEx(&controls);
  CResultorDlg dialog(GivenDocument(::GetCommandLineW()));
  dialog.DoModal();
  return FALSE;
}

std::wstring GivenDocument(const wchar_t* commandLine) {
  int count = 0;
  wchar_t** arguments = ::CommandLineToArgvW(commandLine, &count);
  if (!arguments) return std::wstring();
  std::wstring document = count > 1 ? arguments[1] : L"";
  ::LocalFree(arguments);
  return document;
}
