#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Standard output for the report and standard error for the messages. A failed write is kept
// in mind and told once, at the end.
class ReportStreams {
 public:
  ReportStreams(std::FILE* out, std::FILE* messages) : m_out(out), m_messages(messages) {}

  void Write(std::string_view bytes);
  // Whether a write has failed; nothing is written after that.
  bool Failed() const { return m_writeFailed; }
  // One line on the message stream, after all the output written before it.
  void Message(const std::string& message);
  // Flushes the output and tells of a failed write. The exit status: 1 when a message was given
  // or a write failed, otherwise 0.
  int Finish();

 private:
  std::FILE* m_out;
  std::FILE* m_messages;
  bool m_writeFailed = false;
  int m_status = 0;
};
