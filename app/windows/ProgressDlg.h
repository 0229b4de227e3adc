#pragma once

#include <functional>

#include "app/Resource.h"
#include "app/windows/Dialog.h"

// The progress of a long run, template IDD_PROGRESS_DIALOG: a bar and "Cancel", in a window of
// its own over the main dialog, which takes no input meanwhile. Modeless: the main dialog's
// loop keeps running, and with it the notices from the run.
class CProgressDlg : public CDialog {
 public:
  explicit CProgressDlg(std::function<void()> onCancel)
      : CDialog(IDD_PROGRESS_DIALOG), m_onCancel(std::move(onCancel)) {}

  // Done out of total, shown per mille; a total of 0 is not known yet.
  void SetProgress(long long done, long long total);

 protected:
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

 private:
  std::function<void()> m_onCancel;
};
