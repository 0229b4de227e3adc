#pragma once

#include "cli/DocumentOutput.h"
#include "cli/ReportStreams.h"

// The output of documents analysed one after another on the thread that writes: it goes out at
// once, which keeps to the order of the documents by itself.
class DirectOutput : public DocumentOutput {
 public:
  explicit DirectOutput(ReportStreams& streams) : m_streams(streams) {}

  bool Write(std::size_t /*document*/, std::string&& bytes) override {
    m_streams.Write(bytes);
    return !m_streams.Failed();
  }
  void Finish(std::size_t /*document*/, std::string&& message) override {
    if (!message.empty()) m_streams.Message(message);
  }

 private:
  ReportStreams& m_streams;
};
