#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DocumentAnalysis.h"
#include "engine/Messages.h"
#include "text/CString.h"
#include "text/CStringArray.h"

// What an analysis may be made from: the stop-word list the program has loaded, and where the
// program lies, beside which its other lists are.
struct AnalysisSources {
  const CStringArray& stopWords;
  CString executablePath;  // empty when the platform could not tell it
  // Whether its games are to list, beside the rule that read them, the readings that lost.
  bool explain = false;
};

// A made analysis and what the user is to hear about the lists it read, in order.
struct MadeAnalysis {
  std::shared_ptr<const DocumentAnalysis>
      analysis;  // null when it cannot run: the messages say why
  std::vector<Message> messages;
  bool outOfMemory = false;  // a list found no room: the analysis works without it
};

// An analysis the games can be found by, by its name on the command line.
struct RegisteredAnalysis {
  std::string_view name;
  // What it does, in one line; --help wraps it.
  std::string_view help;
  // The dialog's check item that picks it; empty for the default, which unchecking gives back.
  std::string_view dialogItem;
  // Whether its games name the rule that read them (--explain).
  bool explains;
  MadeAnalysis (*make)(const AnalysisSources& sources);
};

// Every analysis, the default first.
std::span<const RegisteredAnalysis> Analyses();

// Null for a name no analysis has.
const RegisteredAnalysis* FindAnalysis(std::string_view name);

// The names joined by `separator`, in registration order, as usage texts list them.
std::string AnalysisNames(std::string_view separator);
