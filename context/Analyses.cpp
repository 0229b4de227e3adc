#include "context/Analyses.h"

#include <array>

#include "context/ContextGameAnalysis.h"
#include "context/SideList.h"
#include "engine/ClauseAnalysis.h"

namespace {

MadeAnalysis MakeClauseAnalysis(const AnalysisSources& sources) {
  return {std::make_shared<const ClauseAnalysis>(sources.stopWords), {}};
}

// A missing side list only takes evidence away; one read in part is told of, and used.
MadeAnalysis MakeContextAnalysis(const AnalysisSources& sources) {
  MadeAnalysis made;
  auto sides = std::make_shared<SideList>();
  const CString path = SideListBeside(sources.executablePath);
  if (LoadSideList(path, *sides) == SideListLoad::Incomplete) {
    made.messages.push_back({IncompleteReadText(path), CString(), MessageIcon::Information});
  }
  made.analysis = std::make_shared<const ContextGameAnalysis>(std::move(sides));
  return made;
}

constexpr std::array kAnalyses = {
    RegisteredAnalysis{
        "clause",
        "(the default) each clause around a score: its first score, two capitalised names near "
        "it (stop words left out), the winner by the higher number; what the dialog shows by "
        "default",
        "", MakeClauseAnalysis},
    RegisteredAnalysis{
        "context",
        "the whole sentence around each score: the two sides and the winner as its verb or noun "
        "states them (beat, lost to, drew with, win over), a tennis set line as one match; years, "
        "dates, odds and running scores left out; sides.dat beside the program names known sides",
        "Read the whole sentence", MakeContextAnalysis},
};

}  // namespace

std::span<const RegisteredAnalysis> Analyses() { return kAnalyses; }

const RegisteredAnalysis* FindAnalysis(std::string_view name) {
  for (const RegisteredAnalysis& analysis : kAnalyses) {
    if (analysis.name == name) return &analysis;
  }
  return nullptr;
}

std::string AnalysisNames(std::string_view separator) {
  std::string names;
  for (const RegisteredAnalysis& analysis : kAnalyses) {
    if (!names.empty()) names += separator;
    names += analysis.name;
  }
  return names;
}
