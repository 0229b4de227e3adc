// resultor-dialog-timing.exe: the Windows dialog's whole cost on a document, for timing from
// outside (farm-bench beside resultor-report.exe). Opens the dialog, presses "Get the result!"
// on DOCUMENT, waits for the run, paints the filled result box, pages through it with the
// scroll bar and ends; prints the seconds from the press to the painted report, and per page.

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "app/windows/ResultorDlg.h"

namespace {

class TimedDlg : public CResultorDlg {
 public:
  explicit TimedDlg(std::wstring path) : m_path(std::move(path)) {}
  double m_clickSeconds = 0;
  double m_pageSeconds = 0;

 protected:
  BOOL OnInitDialog() override {
    const BOOL result = CResultorDlg::OnInitDialog();
    ::SetWindowTextW(m_editDocument, m_path.c_str());
    m_start = Clock::now();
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
    const Clock::time_point shown = Clock::now();
    m_clickSeconds = std::chrono::duration<double>(shown - m_start).count();
    // A hundred pages down the scroll bar, each painted.
    for (int page = 0; page < 100; ++page) {
      ::SendMessageW(m_editResult, WM_VSCROLL, SB_PAGEDOWN, 0);
      ::UpdateWindow(m_editResult);
    }
    m_pageSeconds = std::chrono::duration<double>(Clock::now() - shown).count() / 100;
    EndDialog(IDOK);
    return true;
  }

 private:
  using Clock = std::chrono::steady_clock;
  std::wstring m_path;
  Clock::time_point m_start;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: resultor-dialog-timing DOCUMENT\n", stderr);
    return 2;
  }
  TimedDlg dialog(argv[1]);
  dialog.DoModal();
  // The press is seen by a timer every 10 ms, so the first figure may be up to 10 ms late.
  std::printf("click %.6f\npage %.6f\n", dialog.m_clickSeconds, dialog.m_pageSeconds);
  return 0;
}
