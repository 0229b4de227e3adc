#pragma once

#include <cstddef>
#include <string>

// Where the output of the analysed documents goes, document by document (numbered in the order
// of the command line).
class DocumentOutput {
 public:
  virtual ~DocumentOutput() = default;

  // False once writing has failed: the analysis may stop, as nothing more is written.
  virtual bool Write(std::size_t document, std::string&& bytes) = 0;
  // After the document's last Write; `message` (one line, or empty) goes to standard error.
  virtual void Finish(std::size_t document, std::string&& message) = 0;
};
