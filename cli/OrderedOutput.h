#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "cli/DocumentOutput.h"
#include "cli/ReportStreams.h"

// The output of documents analysed at once on several threads, written in the order of the
// documents: the first unfinished document's output goes out as it comes, the others' wait.
// Workers claim documents only a little ahead of what has been written, and a Write waits while
// its document has `maxPending` bytes waiting, so a slow reader costs no memory.
class OrderedOutput : public DocumentOutput {
 public:
  OrderedOutput(std::size_t documents, std::size_t lookAhead, std::size_t maxPending);

  // The next document to work on, or `documents` when none is left or writing has failed.
  // Blocks while the claimed documents run too far ahead of the written ones.
  std::size_t Claim();
  bool Write(std::size_t document, std::string&& bytes) override;
  void Finish(std::size_t document, std::string&& message) override;

  // Writes every document's output and messages as they come, until all are finished.
  void WriteAll(ReportStreams& streams);

 private:
  struct Document {
    std::string pending;
    std::string message;
    bool finished = false;
  };

  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<Document> m_documents;
  std::size_t m_lookAhead;
  std::size_t m_maxPending;
  bool m_writeFailed = false;
  std::size_t m_claimed = 0;
  std::size_t m_written = 0;  // documents whose output is all out
};
