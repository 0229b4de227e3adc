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

int OrderedOutput::WriteAll(std::FILE* out, std::FILE* messages) {
  int status = 0;
  bool writeFailed = false;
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
    if (!writeFailed && !bytes.empty() &&
        std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) {
      writeFailed = true;
    }
    if (!finished) continue;
    if (!message.empty()) {
      std::fflush(out);  // so that a message stands after the output before it
      std::fprintf(messages, "%s\n", message.c_str());
      status = 1;
    }
    const std::lock_guard lock(m_mutex);
    m_written = ++current;
    m_changed.notify_all();
  }
  if (std::fflush(out) != 0) writeFailed = true;
  if (writeFailed) {
    std::fputs("resultor-report: could not write the report\n", messages);
    status = 1;
  }
  return status;
}
