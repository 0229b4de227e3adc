// resultor-dialog-timing.exe: the Windows dialog's whole cost on a document, for timing from
// outside (farm-bench beside resultor-report.exe). Opens the dialog, presses "Get the result!"
// on DOCUMENT, waits for the run, paints the filled result box, pages through it with the
// scroll bar and ends; prints the report's length in characters.

#include <windows.h>

#include <cstdio>
#include <string>

#include "app/windows/ResultorDlg.h"

namespace {

class TimedDlg : public CResultorDlg {
 public:
  explicit TimedDlg(std::wstring path) : m_path(std::move(path)) {}
  int m_length = 0;

 protected:
  BOOL OnInitDialog() override {
    const BOOL result = CResultorDlg::OnInitDialog();
    ::SetWindowTextW(m_editDocument, m_path.c_str());
    OnGetResult();
    ::SetTimer(GetSafeHwnd(), 1, 10, nullptr);
    return result;
  }
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override {
    if (message != WM_TIMER || IsAnalysing()) {
      return CResultorDlg::OnMessage(message, wParam, lParam, result);
    }
    ::KillTimer(GetSafeHwnd(), 1);
    ::UpdateWindow(m_editResult);
    // A hundred pages down the scroll bar, each painted.
    for (int page = 0; page < 100; ++page) {
      ::SendMessageW(m_editResult, WM_VSCROLL, SB_PAGEDOWN, 0);
      ::UpdateWindow(m_editResult);
    }
    m_length = ::GetWindowTextLengthW(m_editResult);
    EndDialog(IDOK);
    return true;
  }

 private:
  std::wstring m_path;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: resultor-dialog-timing DOCUMENT\n", stderr);
    return 2;
  }
  TimedDlg dialog(argv[1]);
  dialog.DoModal();
  std::printf("characters %d\n", dialog.m_length);
  return 0;
}
