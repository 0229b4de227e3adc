#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// What an analysis sees of the run it is part of: whether the user has cancelled it, and
// where it should say how far it has come.
class CRunControl {
 public:
  bool IsCancelled() const { return m_cancelled.load(std::memory_order_relaxed); }
  void SetProgress(long long done, long long total) {
    m_total.store(total, std::memory_order_relaxed);
    m_done.store(done, std::memory_order_relaxed);
  }

  long long Done() const { return m_done.load(std::memory_order_relaxed); }
  long long Total() const { return m_total.load(std::memory_order_relaxed); }
  void Cancel() { m_cancelled.store(true, std::memory_order_relaxed); }

 private:
  std::atomic<bool> m_cancelled{false};
  std::atomic<long long> m_done{0};
  std::atomic<long long> m_total{0};
};

// One analysis on a thread of its own. `notify` is called on other threads: every
// kNoticeInterval once the run has lasted kQuietTime, and once when the work has ended, so that
// the window's thread can look at the run. Destroying the run cancels it and waits for it.
class CAnalysisRun {
 public:
  static constexpr std::chrono::milliseconds kQuietTime{500};
  static constexpr std::chrono::milliseconds kNoticeInterval{100};

  using Work = std::function<void(CRunControl&)>;

  // When no thread can be started, the work is done here and now.
  CAnalysisRun(Work work, std::function<void()> notify);
  ~CAnalysisRun();
  CAnalysisRun(const CAnalysisRun&) = delete;
  CAnalysisRun& operator=(const CAnalysisRun&) = delete;

  void Cancel() { m_control.Cancel(); }
  // True once the work has returned; what it wrote may then be read.
  bool HasEnded() const;
  // Blocks until the work has returned or the run has lasted kQuietTime, whichever is first, and
  // tells whether the work has returned: a run this short needs no progress shown.
  bool WaitQuietTime() const;
  bool IsPastQuietTime() const { return Clock::now() - m_start >= kQuietTime; }
  const CRunControl& Control() const { return m_control; }

 private:
  using Clock = std::chrono::steady_clock;

  void RunWork();
  void Pace();

  Work m_work;
  std::function<void()> m_notify;
  CRunControl m_control;
  Clock::time_point m_start = Clock::now();
  mutable std::mutex m_mutex;
  mutable std::condition_variable m_endedChanged;
  bool m_ended = false;
  std::thread m_worker;
  std::thread m_pacer;
};
