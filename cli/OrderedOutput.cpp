#include "cli/OrderedOutput.h"

OrderedOutput::OrderedOutput(std::size_t documents, std::size_t lookAhead, std::size_t maxPending)
    : m_documents(documents), m_lookAhead(lookAhead), m_maxPending(maxPending) {}

std::size_t OrderedOutput::Claim() {
  std::unique_lock lock(m_mutex);
  m_changed.wait(lock, [&] {
    return m_writeFailed || m_claimed == m_documents.size() || m_claimed < m_written + m_lookAhead;
  });
  if (m_writeFailed) return m_documents.size();
  return m_claimed == m_documents.size() ? m_claimed : m_claimed++;
}

bool OrderedOutput::Write(std::size_t document, std::string&& bytes) {
  std::unique_lock lock(m_mutex);
  std::string& pending = m_documents[document].pending;
  // The writer always empties the current document's, so a document further on waits at most
  // until the ones before it are out.
  m_changed.wait(lock, [&] { return m_writeFailed || pending.size() < m_maxPending; });
  if (m_writeFailed) return false;
  if (pending.empty()) {
    pending = std::move(bytes);
  } else {
    pending += bytes;
  }
  m_changed.notify_all();
  return true;
}

void OrderedOutput::Finish(std::size_t document, std::string&& message) {
  const std::lock_guard lock(m_mutex);
  m_documents[document].message = std::move(message);
  m_documents[document].finished = true;
  m_changed.notify_all();
}

void OrderedOutput::WriteAll(ReportStreams& streams) {
  for (std::size_t current = 0; current < m_documents.size();) {
    std::string bytes;
    std::string message;
    bool finished = false;
    {
      std::unique_lock lock(m_mutex);
      if (m_writeFailed && current >= m_claimed) break;  // no other will be claimed
      Document& document = m_documents[current];
      m_changed.wait(lock, [&] { return document.finished || !document.pending.empty(); });
      bytes.swap(document.pending);
      m_changed.notify_all();  // a Write may wait for the room
      finished = document.finished && document.pending.empty();
      if (finished) message.swap(document.message);
    }
    streams.Write(bytes);
    if (streams.Failed()) {
      // The claimed documents stop at their next Write; their output and messages go nowhere.
      const std::lock_guard lock(m_mutex);
      m_writeFailed = true;
      m_changed.notify_all();
    }
    if (!finished) continue;
    if (!message.empty()) streams.Message(message);
    const std::lock_guard lock(m_mutex);
    m_written = ++current;
    m_changed.notify_all();
  }
}
