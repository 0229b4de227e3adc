#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "report/GamePrinter.h"

// A format the games can be printed in, by its name on the command line.
struct ReportFormat {
  std::string_view name;
  // `several`: more than one document goes into the output; `explain`: each game's explanation
  // goes with it.
  std::unique_ptr<GamePrinter> (*makePrinter)(bool several, bool explain);
};

// Every format, the default first.
std::span<const ReportFormat> ReportFormats();

// Null for a name no format has.
std::unique_ptr<GamePrinter> MakePrinter(std::string_view name, bool several, bool explain = false);

// The names joined by `separator`, in registration order, as usage texts list them.
std::string FormatNames(std::string_view separator);
