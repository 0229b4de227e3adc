/*
 * Holds the report's output and message streams, remembering a failed write so that Finish tells
 * of it once and sets the exit status.
 */
#include "cli/ReportStreams.h"

#include "cli/ConsoleOutput.h"

void ReportStreams::Write(std::string_view bytes) {
  if (!m_writeFailed && !WriteOutput(m_out, bytes)) m_writeFailed = true;
}

void ReportStreams::Message(const std::string& message) {
  // So that a message stands after the output before it.
  if (std::fflush(m_out) != 0) m_writeFailed = true;
  WriteOutput(m_messages, message + "\n");
  m_status = 1;
}

int ReportStreams::Finish() {
  if (std::fflush(m_out) != 0 || std::ferror(m_out)) m_writeFailed = true;
  if (m_writeFailed) {
    WriteOutput(m_messages, "resultor-report: could not write the report\n");
    m_status = 1;
  }
  return m_status;
}
