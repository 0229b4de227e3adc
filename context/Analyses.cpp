/*
 * Keeps a fixed, ordered table of the analyses, each pairing its command-line name, help text,
 * dialog item and explain flag with a function that builds it from AnalysisSources. Lookups and
 * name lists walk that table in order.
 */
#include "context/Analyses.h"

#include <array>

#include "context/ContextGameAnalysis.h"
#include "context/SideList.h"
#include "context/Vocabulary.h"
#include "engine/ClauseAnalysis.h"

namespace {

// Cannot fail: it returns no messages and never a null analysis.
MadeAnalysis MakeClauseAnalysis(const AnalysisSources& sources) {
  return {std::make_shared<const ClauseAnalysis>(sources.stopWords), {}};
}

// A missing side list only takes evidence away; one that cannot be used, or is read in part,
// is told of, and what was read is used. A refused built-in list makes no analysis at all.
MadeAnalysis MakeContextAnalysis(const AnalysisSources& sources) {
  // Checked before sides.dat is read, so a refused built-in list reads no file.
  if (const auto fault = vocabulary::BuiltInFault()) {
    return {nullptr, {Message{CString(*fault), CString(), MessageIcon::Error}}};
  }
  LoadedSides loaded = LoadSidesBeside(sources.executablePath);
  // With nothing loaded an empty list is passed, so the analysis never receives null.
  std::shared_ptr<const SideList> sides =
      loaded.sides ? std::move(loaded.sides) : std::make_shared<const SideList>();
  return {std::make_shared<const ContextGameAnalysis>(std::move(sides), sources.explain),
          std::move(loaded.messages), loaded.outOfMemory};
}

// The clause entry must stay first, because Analyses() promises the default first.
constexpr std::array kAnalyses = {
    RegisteredAnalysis{
        "clause",
        "(the default) each clause around a score: its first score, two capitalised names near "
        "it (stop words left out), the winner by the higher number; what the dialog shows by "
        "default",
        "", false, MakeClauseAnalysis},
    RegisteredAnalysis{
        "context",
        "the whole sentence around each score: the two sides and the winner as its verb or noun "
        "states them (beat, lost to, drew with, win over), a tennis set line as one match; years, "
        "dates, odds and running scores left out; sides.dat beside the program names known sides",
        "Read the whole sentence", true, MakeContextAnalysis},
};

}  // namespace

std::span<const RegisteredAnalysis> Analyses() { return kAnalyses; }

// The match is exact and case-sensitive, and the returned pointer points into the static table, so
// it stays valid.
const RegisteredAnalysis* FindAnalysis(std::string_view name) {
  for (const RegisteredAnalysis& analysis : kAnalyses) {
    if (analysis.name == name) return &analysis;
  }
  return nullptr;
}

std::string AnalysisNames(std::string_view separator) {
  std::string names;
  for (const RegisteredAnalysis& analysis : kAnalyses) {
    // The separator goes only between names: with ", " the result is "clause, context".
    if (!names.empty()) names += separator;
    names += analysis.name;
  }
  return names;
}
