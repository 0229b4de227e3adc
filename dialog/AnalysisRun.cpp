/*
 * Runs one piece of work on a worker thread while a pacing thread calls the notice callback every
 * `kNoticeInterval` once `kQuietTime` has passed, until the work ends. The worker calls the notice
 * once more when the work returns. Both threads share `m_ended` under `m_mutex` and wake each
 * other through `m_endedChanged`. Both threads are started in the constructor body, after every
 * member is initialised.
 */
#include "dialog/AnalysisRun.h"

#include <system_error>

CAnalysisRun::CAnalysisRun(Work work, std::function<void()> notify)
    : m_work(std::move(work)), m_notify(std::move(notify)) {
  try {
    m_worker = std::thread(&CAnalysisRun::RunWork, this);
  } catch (const std::system_error&) {
    // With no worker thread, the work and its final notice run inside the constructor. No pacer is
    // started, since `m_ended` is already true.
    RunWork();
    return;
  }
  try {
    m_pacer = std::thread(&CAnalysisRun::Pace, this);
  } catch (const std::system_error&) {
    // Without it the run only tells when it has ended.
  }
}

CAnalysisRun::~CAnalysisRun() {
  Cancel();
  if (m_worker.joinable()) m_worker.join();
  if (m_pacer.joinable()) m_pacer.join();
}

bool CAnalysisRun::HasEnded() const {
  const std::lock_guard lock(m_mutex);
  return m_ended;
}

bool CAnalysisRun::WaitQuietTime() const {
  std::unique_lock lock(m_mutex);
  return m_endedChanged.wait_until(lock, m_start + kQuietTime, [this] { return m_ended; });
}

void CAnalysisRun::RunWork() {
  m_work(m_control);
  {
    const std::lock_guard lock(m_mutex);
    m_ended = true;
  }
  m_endedChanged.notify_all();
  m_notify();
}

void CAnalysisRun::Pace() {
  std::unique_lock lock(m_mutex);
  // A run that ends within the quiet time gets no notice from the pacer, only the worker's final
  // one.
  if (m_endedChanged.wait_until(lock, m_start + kQuietTime, [this] { return m_ended; })) return;
  do {
    // The callback runs unlocked, so it may call `HasEnded` without blocking on `m_mutex`.
    lock.unlock();
    m_notify();
    lock.lock();
  } while (!m_endedChanged.wait_for(lock, kNoticeInterval, [this] { return m_ended; }));
}
