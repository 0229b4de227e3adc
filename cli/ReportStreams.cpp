#include "cli/ReportStreams.h"

void ReportStreams::Write(std::string_view bytes) {
  if (!m_writeFailed && !bytes.empty() &&
      std::fwrite(bytes.data(), 1, bytes.size(), m_out) != bytes.size()) {
    m_writeFailed = true;
  }
}

void ReportStreams::Message(const std::string& message) {
  // So that a message stands after the output before it.
  if (std::fflush(m_out) != 0) m_writeFailed = true;
  std::fprintf(m_messages, "%s\n", message.c_str());
  m_status = 1;
}

int ReportStreams::Finish() {
  if (std::fflush(m_out) != 0 || std::ferror(m_out)) m_writeFailed = true;
  if (m_writeFailed) {
    std::fputs("resultor-report: could not write the report\n", m_messages);
    m_status = 1;
  }
  return m_status;
}
