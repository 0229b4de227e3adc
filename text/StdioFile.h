#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "text/CString.h"
#include "text/Utf16Decoder.h"

// Raised by a read or close failure (not by a failed open, which is only a false result, though
// Open fills one in to tell why). The cause is the system's reason, for those who show it.
class CFileException : public std::runtime_error {
 public:
  enum Cause {
    genericException,  // another error, whose errno m_osError holds (0 when none is known)
    fileNotFound,
    isFolder,
    sharingViolation,  // another program holds the file open and shares it with no one
    accessDenied,
    notRegularFile,  // a device, a FIFO or a socket that is not to be read
  };

  explicit CFileException(const CString& path, Cause cause = genericException, int osError = 0)
      : std::runtime_error("file error on " + std::string(path.View())),
        m_path(path),
        m_cause(cause),
        m_osError(osError) {}
  const CString& GetPath() const { return m_path; }
  Cause GetCause() const { return m_cause; }
  int GetOsError() const { return m_osError; }

 private:
  CString m_path;
  Cause m_cause;
  int m_osError;
};

// A text file read line by line, by the text-mode rule: CR LF reads as LF, a lone CR is an
// ordinary byte, the first Ctrl-Z ends the file, a line is everything up to the next LF (which
// is not part of it), the last line counts without a line end, and lines have no length limit.
// Every other byte, NUL included, is kept.
class CStdioFile {
 public:
  // readStreams also opens FIFOs and character devices (a pipe, /dev/stdin, process
  // substitution), read until their end; a FIFO that nobody writes to reads as empty.
  // readByteOrderMark lets a byte order mark at the start say the encoding, as editors save it:
  // UTF-8's is skipped, and UTF-16 of either order is read as its UTF-8 (before the text-mode
  // rule, which then sees its CR LF and Ctrl-Z as any other). Without one the bytes are read as
  // they are, and without the flag a mark is text.
  enum OpenFlags : unsigned {
    modeRead = 0x0000,
    typeText = 0x4000,
    readStreams = 0x10000,
    readByteOrderMark = 0x20000,
  };

  CStdioFile();
  ~CStdioFile();  // closes the file, ignoring any error
  CStdioFile(const CStdioFile&) = delete;
  CStdioFile& operator=(const CStdioFile&) = delete;

  // Opens an existing regular file for reading, without waiting; with readStreams a FIFO or a
  // character device too. Only text mode exists, so typeText changes nothing. A missing file, a
  // denied access or a file of another kind (a directory, or without readStreams a device or a
  // FIFO) gives false, never an exception; `error`, when given, then tells why. On Windows the
  // path's bytes are UTF-8 (NativePath).
  bool Open(const CString& path, unsigned flags = modeRead, CFileException* error = nullptr);
  // Reads the process's standard input (a pipe or a file) instead; `name` stands for it in
  // errors. Standard input itself stays open for others. Of `flags` only readByteOrderMark
  // counts.
  bool OpenStandardInput(const CString& name, unsigned flags = modeRead);
  // From now until the next Open, reading past `bytes` bytes of the file's text (UTF-8 where it
  // is UTF-16) raises std::length_error; the lines before that point have been handed out.
  void SetReadLimit(long long bytes);
  // Replaces `line` with the next line; false, with `line` emptied, at the end of the file.
  bool ReadString(CString& line);
  // Appends the rest of the file to `text` exactly as a loop of ReadString would give it with
  // one LF after each line, but without building each line on its own. A text that reaches
  // CString::kMaxLength goes without the LF after its last line, which it has no room for.
  // `keepReading`, when given, is asked between buffers; false, when it said so, with the text
  // read up to then.
  bool ReadText(CString& text, const std::function<bool()>& keepReading = {});
  // The rest of a file of at most `limit` bytes (<= CString::kMaxLength) into the empty `text`,
  // room made for it at once so that it is never copied while it grows: ReadText under
  // SetReadLimit(limit), raising std::length_error past the limit with the text read up to it.
  bool ReadCappedText(CString& text, long long limit,
                      const std::function<bool()>& keepReading = {});
  void Close();
  // The size of the open file in bytes, or -1 when no file is open.
  long long GetLength() const;
  // The bytes of text read so far, up to the Ctrl-Z that ended it if one did: the file's own
  // bytes less a skipped mark, or the UTF-8 made of UTF-16.
  long long BytesRead() const { return m_bytesRead; }

 private:
  static constexpr long long kNoReadLimit = 1ll << 62;

  enum class Encoding { Unread, AsItIs, Utf16 };

  void Reset(unsigned flags);
  bool FillBuffer();
  long ReadFileBytes(char* buffer, unsigned size);
  long ReadStart(unsigned wanted);
  long ReadUtf16();

  int m_descriptor = -1;
  Encoding m_encoding = Encoding::AsItIs;
  std::optional<Utf16Decoder> m_decoder;
  std::unique_ptr<char[]> m_rawBuffer;  // UTF-16 as read, before it is decoded into m_buffer
  bool m_beyondLimit = false;
  CString m_path;
  std::unique_ptr<char[]> m_buffer;
  std::size_t m_begin = 0;
  std::size_t m_end = 0;
  bool m_atEnd = false;
  long long m_bytesRead = 0;
  long long m_readLimit = kNoReadLimit;
};
