#include "text/StdioFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "text/FilePath.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
namespace {
int OpenForReading(const NativePath& path) { return ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY); }
int ReadBytes(int descriptor, char* buffer, unsigned size) {
  return ::_read(descriptor, buffer, size);
}
int CloseDescriptor(int descriptor) { return ::_close(descriptor); }
int DuplicateStandardInput() {
  const int descriptor = ::_dup(0);
  if (descriptor >= 0) ::_setmode(descriptor, _O_BINARY);  // the text-mode rule is our own
  return descriptor;
}
// Windows answers "access denied" for a folder and a file held open alike; the C library's errno
// tells neither, the system's last error and the name's attributes do.
CFileException::Cause WhyNotOpened(const NativePath& path) {
  const DWORD error = ::GetLastError();
  if (errno == ENOENT) return CFileException::fileNotFound;
  if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION) {
    return CFileException::sharingViolation;
  }
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return CFileException::isFolder;
  }
  if (errno == EACCES) return CFileException::accessDenied;
  return CFileException::genericException;
}
std::optional<CFileException::Cause> WhyUnreadable(int descriptor, bool streamsToo) {
  struct _stat64 status;
  if (::_fstat64(descriptor, &status) != 0) return CFileException::genericException;
  const auto kind = status.st_mode & _S_IFMT;
  if (kind == _S_IFREG || (streamsToo && (kind == _S_IFIFO || kind == _S_IFCHR))) {
    return std::nullopt;
  }
  return kind == _S_IFDIR ? CFileException::isFolder : CFileException::notRegularFile;
}
void ReadWithWaiting(int /*descriptor*/) {}  // nothing here opens without waiting
long long RegularFileSize(int descriptor) {
  struct _stat64 status;
  if (::_fstat64(descriptor, &status) != 0 || (status.st_mode & _S_IFREG) == 0) return -1;
  return status.st_size;
}
}  // namespace
#else
#include <fcntl.h>
#include <unistd.h>
namespace {
// Without O_NONBLOCK, opening a FIFO waits for a writer; opened this way, one that has none
// reads as empty.
int OpenForReading(const NativePath& path) {
  return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}
long ReadBytes(int descriptor, char* buffer, unsigned size) {
  return ::read(descriptor, buffer, size);
}
int CloseDescriptor(int descriptor) { return ::close(descriptor); }
int DuplicateStandardInput() { return ::fcntl(0, F_DUPFD_CLOEXEC, 0); }
CFileException::Cause WhyNotOpened(const NativePath& /*path*/) {
  switch (errno) {
    case ENOENT:
    case ENOTDIR:
      return CFileException::fileNotFound;
    case EACCES:
    case EPERM:
      return CFileException::accessDenied;
    case ENXIO:  // a socket
      return CFileException::notRegularFile;
    default:
      return CFileException::genericException;
  }
}
std::optional<CFileException::Cause> WhyUnreadable(int descriptor, bool streamsToo) {
  struct stat status;
  if (::fstat(descriptor, &status) != 0) return CFileException::genericException;
  if (S_ISREG(status.st_mode) ||
      (streamsToo && (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode)))) {
    return std::nullopt;
  }
  return S_ISDIR(status.st_mode) ? CFileException::isFolder : CFileException::notRegularFile;
}
// Once open, a pipe's reads wait for its writer's data rather than failing with EAGAIN.
void ReadWithWaiting(int descriptor) {
  const int flags = ::fcntl(descriptor, F_GETFL);
  if (flags >= 0) ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
}
long long RegularFileSize(int descriptor) {
  struct stat status;
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return -1;
  return status.st_size;
}
}  // namespace
#endif

namespace {

constexpr unsigned kBufferSize = 1u << 16;
// UTF-16 is read in pieces whose UTF-8 always fits the buffer.
constexpr unsigned kRawSize = kBufferSize / 2;
static_assert(Utf16Decoder::MaxOutput(kRawSize) <= kBufferSize);
constexpr char kEndOfFile = '\x1A';  // Ctrl-Z ends a text file

}  // namespace

CStdioFile::CStdioFile() : m_buffer(std::make_unique<char[]>(kBufferSize)) {}

CStdioFile::~CStdioFile() {
  if (m_descriptor >= 0) CloseDescriptor(m_descriptor);
}

void CStdioFile::Reset(unsigned flags) {
  m_begin = m_end = 0;
  m_atEnd = false;
  m_bytesRead = 0;
  m_readLimit = kNoReadLimit;
  m_beyondLimit = false;
  m_encoding = (flags & readByteOrderMark) != 0 ? Encoding::Unread : Encoding::AsItIs;
  m_decoder.reset();
}

bool CStdioFile::Open(const CString& path, unsigned flags, CFileException* error) {
  if (m_descriptor >= 0) CloseDescriptor(m_descriptor);
  m_descriptor = -1;
  Reset(flags);
  const auto fail = [&](CFileException::Cause cause, int osError) {
    if (error) *error = CFileException(path, cause, osError);
    return false;
  };
  const NativePath name(path);
  // No file has such a name.
  if (!name.IsValid()) return fail(CFileException::fileNotFound, 0);
  const int descriptor = OpenForReading(name);
  if (descriptor < 0) {
    const int osError = errno;
    return fail(WhyNotOpened(name), osError);
  }
  // A device or a FIFO could block or never end (/dev/zero), which only a reader that can wait
  // and has a read limit asks for; a directory holds no text.
  if (const auto cause = WhyUnreadable(descriptor, (flags & readStreams) != 0)) {
    const int osError = errno;
    CloseDescriptor(descriptor);
    return fail(*cause, osError);
  }
  ReadWithWaiting(descriptor);
  m_descriptor = descriptor;
  m_path = path;
  return true;
}

bool CStdioFile::OpenStandardInput(const CString& name, unsigned flags) {
  if (m_descriptor >= 0) CloseDescriptor(m_descriptor);
  Reset(flags);
  m_descriptor = DuplicateStandardInput();
  m_path = name;
  return m_descriptor >= 0;
}

void CStdioFile::SetReadLimit(long long bytes) { m_readLimit = bytes; }

long CStdioFile::ReadFileBytes(char* buffer, unsigned size) {
  long count;
  do {
    count = ReadBytes(m_descriptor, buffer, size);
  } while (count < 0 && errno == EINTR);
  if (count < 0) throw CFileException(m_path, CFileException::genericException, errno);
  return count;
}

long CStdioFile::ReadStart(unsigned wanted) {
  // Enough bytes to tell a mark by, which a pipe may hand out one at a time; no more than UTF-16
  // may need to be decoded from.
  const unsigned size = std::min(std::max(wanted, 3u), kRawSize);
  long count = 0;
  while (count < 3) {
    const long more = ReadFileBytes(m_buffer.get() + count, size - static_cast<unsigned>(count));
    if (more == 0) break;
    count += more;
  }
  m_encoding = Encoding::AsItIs;
  const auto* start = reinterpret_cast<const unsigned char*>(m_buffer.get());
  if (count >= 3 && start[0] == 0xEF && start[1] == 0xBB && start[2] == 0xBF) {
    if (count == 3) return ReadFileBytes(m_buffer.get(), wanted);
    std::memmove(m_buffer.get(), m_buffer.get() + 3, count - 3);
    return count - 3;
  }
  const bool little = count >= 2 && start[0] == 0xFF && start[1] == 0xFE;
  const bool big = count >= 2 && start[0] == 0xFE && start[1] == 0xFF;
  if (!little && !big) return count;
  m_encoding = Encoding::Utf16;
  m_decoder.emplace(little ? Utf16Decoder::ByteOrder::LittleEndian
                           : Utf16Decoder::ByteOrder::BigEndian);
  m_rawBuffer = std::make_unique<char[]>(kRawSize);
  std::memcpy(m_rawBuffer.get(), m_buffer.get() + 2, count - 2);
  const std::size_t written = m_decoder->Decode(m_rawBuffer.get(), count - 2, m_buffer.get());
  return written > 0 ? static_cast<long>(written) : ReadUtf16();
}

long CStdioFile::ReadUtf16() {
  // A piece that only completes a held byte or surrogate gives nothing yet, which is no end.
  for (;;) {
    const long count = ReadFileBytes(m_rawBuffer.get(), kRawSize);
    if (count == 0) {
      m_atEnd = true;
      return static_cast<long>(m_decoder->Finish(m_buffer.get()));
    }
    const std::size_t written = m_decoder->Decode(m_rawBuffer.get(), count, m_buffer.get());
    if (written > 0) return static_cast<long>(written);
  }
}

bool CStdioFile::FillBuffer() {
  if (m_beyondLimit) throw std::length_error("file beyond its read limit");
  if (m_atEnd) return false;
  // At the limit one more byte is asked for, so that a file of exactly the limit ends normally
  // and every line within the limit has been handed out before the limit raises.
  const long long allowed = m_readLimit - m_bytesRead;
  const unsigned wanted =
      allowed > 0 ? static_cast<unsigned>(std::min<long long>(kBufferSize, allowed)) : 1;
  long count = 0;
  switch (m_encoding) {
    case Encoding::Unread:
      count = ReadStart(wanted);
      break;
    case Encoding::AsItIs:
      count = ReadFileBytes(m_buffer.get(), wanted);
      break;
    case Encoding::Utf16:
      count = ReadUtf16();
      break;
  }
  if (const void* stop = std::memchr(m_buffer.get(), kEndOfFile, count)) {
    count = static_cast<const char*>(stop) - m_buffer.get();
    m_atEnd = true;
  } else if (count == 0) {
    m_atEnd = true;
  }
  // Decoded text may overshoot the limit: what lies within it is handed out first.
  if (m_bytesRead + count > m_readLimit) {
    count = static_cast<long>(m_readLimit - m_bytesRead);
    if (count <= 0) throw std::length_error("file beyond its read limit");
    m_beyondLimit = true;
  }
  m_bytesRead += count;
  m_begin = 0;
  m_end = static_cast<std::size_t>(count);
  return count > 0;
}

bool CStdioFile::ReadString(CString& line) {
  line.Delete(0, line.GetLength());  // keeps the buffer for the next line
  bool lineStarted = false;
  for (;;) {
    if (m_begin == m_end && !FillBuffer()) return lineStarted;
    const char* begin = m_buffer.get() + m_begin;
    const std::size_t available = m_end - m_begin;
    if (const void* found = std::memchr(begin, '\n', available)) {
      const std::size_t length = static_cast<const char*>(found) - begin;
      line.Append(begin, length);
      m_begin += length + 1;
      // Only a CR right before the LF belongs to the line end; any other CR is text.
      if (!line.IsEmpty() && line.View().back() == '\r') line.Delete(line.GetLength() - 1, 1);
      return true;
    }
    line.Append(begin, available);
    m_begin = m_end;
    lineStarted = true;
  }
}

bool CStdioFile::ReadCappedText(CString& text, long long limit,
                                const std::function<bool()>& keepReading) {
  SetReadLimit(limit);
  // A final LF past the file's last byte, where it has none.
  if (GetLength() >= 0) text.Preallocate(static_cast<int>(std::min(GetLength() + 1, limit)));
  return ReadText(text, keepReading);
}

bool CStdioFile::ReadText(CString& text, const std::function<bool()>& keepReading) {
  // Whole stretches between CRs are copied at once; only a CR decides anything. A CR that ends
  // one buffer is held until the next shows whether an LF follows it.
  const int startLength = text.GetLength();
  bool heldCr = false;
  for (bool first = true; m_begin != m_end || FillBuffer(); first = false) {
    if (!first && keepReading && !keepReading()) return false;
    const char* next = m_buffer.get() + m_begin;
    const char* const end = m_buffer.get() + m_end;
    m_begin = m_end;
    if (heldCr && *next != '\n') text += '\r';
    heldCr = false;
    while (next < end) {
      const char* cr = static_cast<const char*>(std::memchr(next, '\r', end - next));
      if (!cr) {
        text.Append(next, end - next);
        break;
      }
      text.Append(next, cr - next);
      next = cr + 1;
      if (next == end) {
        heldCr = true;
      } else if (*next != '\n') {
        text += '\r';  // only a CR right before the LF belongs to the line end
      }
    }
  }
  if (heldCr) text += '\r';
  if (text.GetLength() > startLength && text.View().back() != '\n' &&
      static_cast<std::size_t>(text.GetLength()) < CString::kMaxLength) {
    text += '\n';
  }
  return true;
}

void CStdioFile::Close() {
  if (m_descriptor < 0) return;
  const int result = CloseDescriptor(m_descriptor);
  m_descriptor = -1;
  if (result != 0) throw CFileException(m_path, CFileException::genericException, errno);
}

long long CStdioFile::GetLength() const {
  return m_descriptor < 0 ? -1 : RegularFileSize(m_descriptor);
}
