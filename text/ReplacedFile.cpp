/*
 * Writes a file whole or not at all. The constructor creates a new temporary file beside the
 * target, Write appends to it, and Commit flushes it, closes it and renames it over the target.
 * Each failure after opening records its error text and ends in Discard, which closes the
 * descriptor and deletes the temporary file. The destructor discards too, and after a successful
 * Commit it finds nothing left. A descriptor of -1 means no further write succeeds.
 */
#include "text/ReplacedFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "text/FilePath.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>

namespace {

// The text of the system error `code`, without its line end.
std::string SystemErrorText(DWORD code) {
  wchar_t* text = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  // When FormatMessageW fails, length is 0, so wide stays empty and the text falls back to error
  // followed by the code's number.
  std::wstring wide(text ? text : L"", length);
  if (text) ::LocalFree(text);
  while (!wide.empty() && (wide.back() == L'\r' || wide.back() == L'\n' || wide.back() == L' ')) {
    wide.pop_back();
  }
  if (wide.empty()) return "error " + std::to_string(code);
  return std::string(NativePath::BytesOf(wide).View());
}

int OpenNew(const NativePath& path) {
  return ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
int WriteSome(int descriptor, const char* bytes, std::size_t size) {
  // Each call writes at most 2^30 bytes, so the count fits the int that WriteSome returns; Write
  // loops for the rest.
  return ::_write(descriptor, bytes, static_cast<unsigned>(std::min<std::size_t>(size, 1 << 30)));
}
bool Flush(int descriptor) { return ::_commit(descriptor) == 0; }
int Close(int descriptor) { return ::_close(descriptor); }
void Remove(const NativePath& path) { ::_wunlink(path.c_str()); }
// MoveFileEx replaces an existing file, which _wrename refuses to.
bool Rename(const NativePath& from, const NativePath& to, std::string& error) {
  if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return true;
  }
  error = SystemErrorText(::GetLastError());
  return false;
}

}  // namespace
#else
#include <unistd.h>

namespace {

int OpenNew(const NativePath& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}
int WriteSome(int descriptor, const char* bytes, std::size_t size) {
  return static_cast<int>(::write(descriptor, bytes, std::min<std::size_t>(size, 1 << 30)));
}
bool Flush(int descriptor) { return ::fsync(descriptor) == 0; }
int Close(int descriptor) { return ::close(descriptor); }
void Remove(const NativePath& path) { ::unlink(path.c_str()); }
bool Rename(const NativePath& from, const NativePath& to, std::string& error) {
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  error = std::strerror(errno);
  return false;
}

}  // namespace
#endif

CReplacedFile::CReplacedFile(const CString& path) : m_path(path) {
  const NativePath target(path);
  if (!target.IsValid()) {
    m_error = std::strerror(EINVAL);
    return;
  }
  // Beside the file, so that the rename stays on its volume; a name no one else is writing.
  for (int attempt = 0; attempt < 100 && m_descriptor < 0; ++attempt) {
    m_temporary = std::string(path.View()) + "." + std::to_string(attempt) + ".part";
    m_descriptor = OpenNew(NativePath(CString(m_temporary)));
    if (m_descriptor < 0 && errno != EEXIST) break;
  }
  if (m_descriptor < 0) {
    m_error = std::strerror(errno);
    m_temporary.clear();
  }
}

CReplacedFile::~CReplacedFile() { Discard(); }

bool CReplacedFile::Write(std::string_view bytes) {
  while (m_descriptor >= 0 && !bytes.empty()) {
    const int written = WriteSome(m_descriptor, bytes.data(), bytes.size());
    // A write cut short by a signal is retried. Zero bytes written counts as a failure, so the
    // loop cannot spin without progress.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      Fail();
      break;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return m_descriptor >= 0;
}

bool CReplacedFile::Commit() {
  if (m_descriptor < 0) return false;
  // On the disk before it takes the old file's place, so that no crash leaves a part of it there.
  if (!Flush(m_descriptor)) {
    Fail();
    return false;
  }
  // m_descriptor is cleared before Close, so Discard after a failed close does not close the
  // descriptor again but still removes the temporary file.
  const int descriptor = m_descriptor;
  m_descriptor = -1;
  if (Close(descriptor) != 0) {
    m_error = std::strerror(errno);
    Discard();
    return false;
  }
  if (!Rename(NativePath(CString(m_temporary)), NativePath(m_path), m_error)) {
    Discard();
    return false;
  }
  m_temporary.clear();
  return true;
}

void CReplacedFile::Fail() {
  // errno is read before Discard, whose close and unlink could change it.
  if (m_error.empty()) m_error = std::strerror(errno);
  Discard();
}

void CReplacedFile::Discard() {
  if (m_descriptor >= 0) Close(m_descriptor);
  m_descriptor = -1;
  if (!m_temporary.empty()) Remove(NativePath(CString(m_temporary)));
  m_temporary.clear();
}
