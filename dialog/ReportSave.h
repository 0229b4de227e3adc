#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/DocumentAnalysis.h"
#include "engine/Messages.h"
#include "text/CString.h"

// A file type of "Save Report As...": what the save dialog lists, and the command's format
// (report/Formats.h) whose printer writes it.
struct SaveFormat {
  std::string_view fileType;   // "Report as shown (*.txt)"
  std::string_view pattern;    // "*.txt"
  std::string_view extension;  // "txt", added to a name typed without one
  std::string_view format;     // "text"
};

// The report as the result box shows it first, then CSV and JSON Lines.
std::span<const SaveFormat> SaveFormats();

// The games of the document at `document`, as `analysis` reads them, printed in `format` into
// the file `target`, which appears whole or not at all (written beside it, then renamed). The
// one message to show when it could not be: the document's own, or why the file could not be
// written. `onProgress` hears how far the reading has come; when it stops it, no file is made
// and no message given.
std::optional<Message> SaveReport(const DocumentAnalysis& analysis, const CString& document,
                                  const SaveFormat& format, const CString& target,
                                  const DocumentAnalysis::ProgressSink& onProgress = {});

inline CString ReportNotSavedText(const CString& target, std::string_view reason) {
  return "The report could not be saved to " + target + ": " + CString(reason);
}
