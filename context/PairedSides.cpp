#include "context/PairedSides.h"

#include "context/ArticleModel.h"
#include "context/VerbRelations.h"

namespace {

// How far the verb's object may stand after it: "was knocked out in the second round by Soto".
constexpr std::size_t kObjectReach = 8;

enum class VerbSays { Nothing, Met, SubjectWon, SubjectLost };

VerbSays VerbAt(const SentenceModel& model, std::size_t i) {
  // "was beaten by", "was knocked out by": the side after it won.
  if (const auto sense = ResultVerbAt(model, i)) {
    return sense->relation == Relation::SubjectWon ? VerbSays::SubjectWon : VerbSays::SubjectLost;
  }
  if (model.WordIn(i, WordList::MeetingVerbs) || model.WordIn(i, WordList::ReturnMeetingVerbs)) {
    return VerbSays::Met;
  }
  return VerbSays::Nothing;
}

// A side the sentence names from token `i`, and whether "and" or a pair noun joins it to
// another ("Tom and Ned Hale", "the Hale brothers"): without a score the sentence may not show
// them as one doubles side, and either name alone would be wrong.
struct Named {
  Side side;
  bool joined = false;
};

std::optional<Named> NamedAt(const SentenceModel& model, std::size_t i) {
  const auto span = model.SpanAt(i);
  if (!span || span->begin != i || model.NamesNoOne(*span)) return std::nullopt;
  const Side side = model.SideOf(*span);
  if (!model.CanBeSide(side)) return std::nullopt;
  const std::size_t after = span->end;
  const bool joined =
      !span->pair && (model.WordIn(after, WordList::PairNouns) ||
                      ((model.WordIn(after, WordList::Conjunctions) || model.IsMark(after, "/")) &&
                       model.SpanAt(after + 1)));
  return Named{side, joined};
}

}  // namespace

std::optional<PairedSides> PairedSidesOf(const SentenceModel& model) {
  std::optional<Side> subject;
  bool scored = false;
  for (std::size_t i = 0; i < model.Size(); ++i) {
    scored = scored || model.IsScore(i);
    if (const auto named = NamedAt(model, i)) {
      // "Ruiz, then Soto, beat": two sides before the verb leave it open which is meant.
      if (named->joined || (subject && !SameSide(subject->name, named->side.name))) {
        return std::nullopt;
      }
      subject = named->side;
      continue;
    }
    const VerbSays says = VerbAt(model, i);
    if (says == VerbSays::Nothing) continue;
    if (!subject) return std::nullopt;
    for (std::size_t j = i + 1; j < model.Size() && j <= i + kObjectReach; ++j) {
      if (model.IsScore(j)) scored = true;
      const auto named = NamedAt(model, j);
      if (!named) continue;
      const Side& object = named->side;
      if (named->joined || SameSide(object.name, subject->name)) return std::nullopt;
      for (std::size_t k = j; k < model.Size() && !scored; ++k) scored = model.IsScore(k);
      const bool told = !scored && says != VerbSays::Met;
      if (says == VerbSays::SubjectLost) return PairedSides{object, *subject, told};
      return PairedSides{*subject, object, told};
    }
    return std::nullopt;
  }
  return std::nullopt;
}
