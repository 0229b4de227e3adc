#include "cli/OrderedOutput.h"

OrderedOutput::OrderedOutput(std::size_t documents, std::size_t lookAhead)
    : m_documents(documents), m_lookAhead(lookAhead) {}

std::size_t OrderedOutput::Claim() {
  std::unique_lock lock(m_mutex);
  m_changed.wait(
      lock, [&] { return m_claimed == m_documents.size() || m_claimed < m_written + m_lookAhead; });
  return m_claimed == m_documents.size() ? m_claimed : m_claimed++;
}

void OrderedOutput::Write(std::size_t document, std::string&& bytes) {
  const std::lock_guard lock(m_mutex);
  std::string& pending = m_documents[document].pending;
  if (pending.empty()) {
    pending = std::move(bytes);
  } else {
    pending += bytes;
  }
  m_changed.notify_all();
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
      Document& document = m_documents[current];
      m_changed.wait(lock, [&] { return document.finished || !document.pending.empty(); });
      bytes.swap(document.pending);
      finished = document.finished && document.pending.empty();
      if (finished) message.swap(document.message);
    }
    streams.Write(bytes);
    if (!finished) continue;
    if (!message.empty()) streams.Message(message);
    const std::lock_guard lock(m_mutex);
    m_written = ++current;
    m_changed.notify_all();
  }
}
