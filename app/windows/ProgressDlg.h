#pragma once

#include <functional>

#include "app/windows/Dialog.h"
#include "dialog/Resource.h"

// The progress of a long run, template IDD_PROGRESS_DIALOG: a bar, "Cancel" and a close box, in
// a window of its own over the main dialog, which takes no input meanwhile. Modeless: the main
// dialog's loop keeps running, and with it the notices from the run.
class CProgressDlg : public CDialog {
 public:
  explicit CProgressDlg(std::function<void()> onCancel)
      : CDialog(IDD_PROGRESS_DIALOG), m_onCancel(std::move(onCancel)) {}
  ~CProgressDlg() override;

  // Done out of total, shown per mille; a total of 0 is not known yet.
  void SetProgress(long long done, long long total);

 protected:
  BOOL OnInitDialog() override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

 private:
  // The main dialog's modal loop gives its dialog manager's keys (Escape, Enter, Tab) to the
  // main dialog alone. While this window is up, a message filter on the loop's thread hands
  // those meant for it to its own dialog manager instead.
  static LRESULT CALLBACK FilterMessage(int code, WPARAM wParam, LPARAM lParam);
  void RemoveMessageFilter();

  static inline CProgressDlg* s_shown = nullptr;
  std::function<void()> m_onCancel;
  HHOOK m_messageFilter = nullptr;
};
