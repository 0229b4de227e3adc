#pragma once

#include <string>
#include <string_view>

#include "text/CString.h"

// A file that appears whole or not at all: its bytes go to a new file beside `path`, which takes
// `path`'s place (replacing what was there) only when Commit has written all of them. Dropped
// without a commit, the new file is removed and whatever was at `path` stays as it was.
class CReplacedFile {
 public:
  explicit CReplacedFile(const CString& path);
  ~CReplacedFile();
  CReplacedFile(const CReplacedFile&) = delete;
  CReplacedFile& operator=(const CReplacedFile&) = delete;

  // False after the first failure, which Error() then tells.
  bool Write(std::string_view bytes);
  bool Commit();
  // The system's reason for the first failure, in UTF-8 ("Permission denied"); empty before.
  const std::string& Error() const { return m_error; }

 private:
  void Fail();
  void Discard();

  CString m_path;
  std::string m_temporary;  // the new file's name, as the system takes it (UTF-8 on Windows)
  int m_descriptor = -1;
  std::string m_error;
};
