/*
 * Writes a report into a file through the same printing loop that fills the result box. A sink
 * passes each printed block straight to a file that is written beside its target and takes its
 * place only on Commit. A write error also halts the analysis through Progress, and SaveReport
 * turns the run's outcome into at most one message.
 */
#include "dialog/ReportSave.h"

#include <array>
#include <new>

#include "dialog/ResultorEngine.h"
#include "report/Formats.h"
#include "text/ReplacedFile.h"

namespace {

// Listed in the order the save dialog shows them; the last field is the name MakePrinter takes.
constexpr std::array kSaveFormats = {
    SaveFormat{"Report as shown (*.txt)", "*.txt", "txt", "text"},
    SaveFormat{"CSV (*.csv)", "*.csv", "csv", "csv"},
    SaveFormat{"JSON Lines (*.jsonl)", "*.jsonl", "jsonl", "jsonl"},
};

// The printed games straight into the file, a block at a time.
class CFileSink : public CResultSink {
 public:
  CFileSink(CReplacedFile& file, const DocumentAnalysis::ProgressSink& onProgress)
      : m_file(file), m_onProgress(onProgress) {}
  void Clear() override {}
  void Append(std::string_view bytes) override { m_file.Write(bytes); }
  // Kept rather than shown, so that SaveReport returns the document's own message ahead of any
  // file error.
  void Fail(Message message) override { m_failure = std::move(message); }
  // A file that cannot be written stops the reading too.
  bool Progress(long long done, long long total) override {
    // A false answer cancels the analysis, so a failed write does not go on reading the document.
    return m_file.Error().empty() && (!m_onProgress || m_onProgress(done, total));
  }

  std::optional<Message> m_failure;

 private:
  CReplacedFile& m_file;
  const DocumentAnalysis::ProgressSink& m_onProgress;
};

}  // namespace

std::span<const SaveFormat> SaveFormats() { return kSaveFormats; }

std::optional<Message> SaveReport(const DocumentAnalysis& analysis, const CString& document,
                                  const SaveFormat& format, const CString& target,
                                  const DocumentAnalysis::ProgressSink& onProgress) {
  try {
    CReplacedFile file(target);
    CFileSink sink(file, onProgress);
    const auto printer = MakePrinter(format.format, false);
    const int printed = CResultorEngine::PrintDocument(analysis, *printer, document, sink);
    if (sink.m_failure) return sink.m_failure;
    // With no failure message and no write error, a 0 can only come from the progress callback
    // cancelling the run; the file is then left uncommitted.
    const bool stopped = printed == 0 && file.Error().empty();  // by `onProgress`
    // Commit runs only after the whole print succeeded; when it fails, or printing stopped on a
    // write error, the message carries what file.Error() then holds.
    if (stopped || (printed == 1 && file.Commit())) return std::nullopt;
    return Message{ReportNotSavedText(target, file.Error()), CString(), MessageIcon::Error};
  } catch (const std::bad_alloc&) {
    // Catches allocation failures from opening the file or making the printer, which
    // PrintDocument's own handlers do not cover.
    return Message{NotEnoughMemoryText(document), CString(), MessageIcon::Error};
  }
}
