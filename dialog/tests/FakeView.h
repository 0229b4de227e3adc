#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "dialog/DialogBehaviour.h"
#include "dialog/DialogView.h"

// A window that records what the behaviour tells it, in order, as short lines; the test's
// thread is the window's thread and pumps the run's notices.
class FakeView : public CDialogView {
 public:
  std::vector<std::string> calls;
  std::string modulePath;
  std::string result;  // the result box's bytes
  bool inputEnabled = true;
  long long progressDone = -1;
  long long progressTotal = -1;

  void SetResult(CReportBuffer report) override {
    result = report.Bytes(0, report.GetLength());
    calls.push_back(result.empty() ? "clear" : "result");
  }
  void ShowMessage(const CString& text, const CString& caption, MessageIcon icon) override {
    calls.push_back("message " + std::string(caption.View()) + ": " + std::string(text.View()) +
                    " [" + IconName(icon) + "]");
  }
  void ShowProgress() override { calls.push_back("progress shown"); }
  void UpdateProgress(long long done, long long total) override {
    progressDone = done;
    progressTotal = total;
  }
  void HideProgress() override { calls.push_back("progress hidden"); }
  void EnableInput(bool enabled) override {
    inputEnabled = enabled;
    calls.push_back(enabled ? "input on" : "input off");
  }
  void PostRunNotice() override {
    {
      const std::lock_guard lock(m_mutex);
      m_notices = true;
    }
    m_posted.notify_one();
  }
  CString GetModuleFileName() const override { return CString(modulePath); }
  CString GetApplicationName() const override { return "Resultor"; }

  // Plays the window's message loop until the run has ended, and does `action` once, after the
  // first notice at which `when()` holds. False when no notice came for ten seconds.
  template <class When, class Action>
  bool PumpRunUntil(CDialogBehaviour& behaviour, When&& when, Action&& action) {
    bool acted = false;
    while (behaviour.IsRunning()) {
      std::unique_lock lock(m_mutex);
      if (!m_posted.wait_for(lock, std::chrono::seconds(10), [this] { return m_notices; })) {
        return false;
      }
      m_notices = false;
      lock.unlock();
      behaviour.OnRunNotice();
      if (!acted && when()) {
        acted = true;
        action();
      }
    }
    return true;
  }
  // The same with `onProgress` done as the progress shows.
  template <class Action>
  bool PumpRun(CDialogBehaviour& behaviour, Action&& onProgress) {
    return PumpRunUntil(
        behaviour, [this] { return !calls.empty() && calls.back() == "progress shown"; },
        onProgress);
  }
  bool PumpRun(CDialogBehaviour& behaviour) {
    return PumpRun(behaviour, [] {});
  }

 private:
  static std::string IconName(MessageIcon icon) {
    switch (icon) {
      case MessageIcon::Information:
        return "information";
      case MessageIcon::Error:
        return "error";
      case MessageIcon::None:
        break;
    }
    return "none";
  }

  std::mutex m_mutex;
  std::condition_variable m_posted;
  bool m_notices = false;
};
