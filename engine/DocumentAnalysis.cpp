#include "engine/DocumentAnalysis.h"

#include <cerrno>
#include <new>
#include <stdexcept>
#include <utility>

#include "text/StdioFile.h"

namespace {

constexpr long long kMaxDocumentSize = CString::kMaxLength;  // 2 GiB less one byte

// The document's lines, each followed by one LF; nothing when `keepReading` stopped it. A
// failed open is raised like a read error: an unreadable document must not pass for one that
// reports no game.
std::optional<CString> ReadDocument(const CString& path, bool standardInput, NamedFiles named,
                                    const std::function<bool()>& keepReading) {
  CStdioFile file;
  // Documents are saved as editors save them, a UTF-16 one with its byte order mark.
  const unsigned flags = CStdioFile::typeText | CStdioFile::readByteOrderMark |
                         (named == NamedFiles::StreamsToo ? CStdioFile::readStreams : 0u);
  CFileException error(path);
  const bool opened =
      standardInput ? file.OpenStandardInput(path, flags) : file.Open(path, flags, &error);
  if (!opened) {
    if (standardInput) error = CFileException(path, CFileException::genericException, errno);
    throw error;
  }
  // Refused before reading, so that an oversized file costs no time and no memory; a pipe, whose
  // size is not known, and a file that grows meet the read limit instead.
  if (file.GetLength() > kMaxDocumentSize) throw std::length_error("document too large");
  CString text;
  const bool whole = file.ReadCappedText(text, kMaxDocumentSize, keepReading);
  file.Close();
  if (!whole) return std::nullopt;
  return text;
}

Message Failure(CString text, CString caption = CString()) {
  return {std::move(text), std::move(caption), MessageIcon::Error};
}

}  // namespace

std::optional<Message> DocumentAnalysis::AnalyseDocument(const CString& path,
                                                         const GameSink& onGame,
                                                         const ProgressSink& onProgress,
                                                         NamedFiles named) const {
  return Analyse(path, false, named, onGame, onProgress);
}

std::optional<Message> DocumentAnalysis::AnalyseStandardInput(const CString& name,
                                                              const GameSink& onGame) const {
  return Analyse(name, true, NamedFiles::RegularOnly, onGame, ProgressSink());
}

std::optional<Message> DocumentAnalysis::Analyse(const CString& path, bool standardInput,
                                                 NamedFiles named, const GameSink& onGame,
                                                 const ProgressSink& onProgress) const {
  try {
    // Reading a big document takes a while too; nothing of it is done until it is read.
    std::function<bool()> keepReading;
    if (onProgress) keepReading = [&] { return onProgress(0, 0); };
    const std::optional<CString> text = ReadDocument(path, standardInput, named, keepReading);
    if (!text) return std::nullopt;
    const std::string_view view = text->View();
    const auto total = static_cast<long long>(view.size());
    if (onProgress && !onProgress(0, total)) return std::nullopt;
    TextProgress onTextProgress;
    if (onProgress) {
      onTextProgress = [&](std::size_t done) {
        return onProgress(static_cast<long long>(done), total);
      };
    }
    ReadText(view, onGame, onTextProgress);
    return std::nullopt;
  } catch (const CFileException& error) {
    Message failure = Failure(CannotOpenFileText(path), kFileOpenFailedCaption);
    failure.reason = FileErrorReason(error);
    return failure;
  } catch (const std::length_error&) {
    return Failure(TooLargeText(path));
  } catch (const std::bad_alloc&) {
    // The text is gone by now, which leaves room for the message.
    return Failure(NotEnoughMemoryText(path));
  }
}
