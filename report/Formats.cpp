/*
 * Keeps the report formats in one constant table, text first as the default, and serves the list,
 * the lookup by exact name and the joined names from it. A new format needs only its factory
 * declared and a row added.
 */
#include "report/Formats.h"

#include <array>

// Each format's printer lives in a file of its own; its factory is declared and registered here.
std::unique_ptr<GamePrinter> MakeTextPrinter(bool several, bool explain);
std::unique_ptr<GamePrinter> MakeJsonLinesPrinter(bool several, bool explain);
std::unique_ptr<GamePrinter> MakeCsvPrinter(bool several, bool explain);

namespace {

constexpr std::array kFormats = {
    ReportFormat{"text", MakeTextPrinter},
    ReportFormat{"jsonl", MakeJsonLinesPrinter},
    ReportFormat{"csv", MakeCsvPrinter},
};

}  // namespace

std::span<const ReportFormat> ReportFormats() { return kFormats; }

std::unique_ptr<GamePrinter> MakePrinter(std::string_view name, bool several, bool explain) {
  for (const ReportFormat& format : kFormats) {
    if (format.name == name) return format.makePrinter(several, explain);
  }
  return nullptr;
}

// The separator goes only between names: ", " gives "text, jsonl, csv".
std::string FormatNames(std::string_view separator) {
  std::string names;
  for (const ReportFormat& format : kFormats) {
    if (!names.empty()) names += separator;
    names += format.name;
  }
  return names;
}
