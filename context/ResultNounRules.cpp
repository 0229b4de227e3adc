#include "context/ResultNounRules.h"

#include "context/Clauses.h"
#include "context/SideResolver.h"

namespace {

// How far after the score a result's noun may stand, in tokens.
constexpr std::size_t kNounReach = 5;

// Whether a series word stands between the score and the result noun: "2-1 Test series win".
bool SeriesBefore(const SentenceModel& model, std::size_t score, std::size_t noun) {
  for (std::size_t i = score + 1; i < noun; ++i) {
    if (model.WordIn(i, WordList::SeriesWords)) return true;
  }
  return false;
}

// "After a bright start, the visitors suffered a 40-3 defeat": the verb before the score whose
// subject owns the result noun, if any.
std::optional<std::size_t> SufferVerbBefore(const SentenceModel& model, std::size_t score) {
  for (const std::size_t word : WordsBefore(model, score)) {
    if (model.WordIn(word, WordList::SufferVerbs)) return word;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Reading> ReadWinningMargin(const SentenceModel& model, std::size_t score,
                                         const ReadingContext& context) {
  if (score < 4 || !model.WordIn(score - 1, WordList::MarginPrepositions) ||
      !model.PhraseAt(score - 3, WordList::WinningMargins)) {
    return std::nullopt;
  }
  const std::size_t owner = score - 4;
  const auto loser = OpponentAfter(model, score + 1, score + kPrepositionReach,
                                   WordList::WinNounPrepositions, context);
  const std::string_view loserName = loser ? loser->name : std::string_view();
  std::optional<Side> winner;
  if (model.Tokens()[owner].possessive) {
    winner = SideAt(model, model.SpanAt(owner));
  } else if (model.WordIn(owner, WordList::OwnerPronouns)) {
    winner = ResolvePronoun(model, owner, context, loserName);
  }
  return FilledReading(model, score, winner, loser, Relation::SubjectWon, score - 2, context);
}

std::optional<Reading> ReadMainDraw(const SentenceModel& model, std::size_t score,
                                    const ReadingContext& context) {
  const std::string_view text = model.Tokens()[score].text;
  const std::size_t dash = text.find('-');
  if (!context.article || dash == std::string_view::npos ||
      text.substr(0, dash) != text.substr(dash + 1) ||
      context.article->MainSides().size() != ArticleModel::kMainSides ||
      !context.article->MayBeMainMatch(text) || model.Topic(model.Size())) {
    return std::nullopt;
  }
  std::optional<std::size_t> key;
  for (const std::size_t verb : WordsBefore(model, score)) {
    if (model.WordIn(verb, WordList::DrawVerbs) && !StandsAsNoun(model, verb)) {
      key = verb;
      break;
    }
  }
  if (!key && model.WordIn(score + 1, WordList::DrawNouns)) key = score + 1;
  if (!key) return std::nullopt;
  const auto& main = context.article->MainSides();
  return Reading{main[0], main[1], Relation::Drawn, *key, nullptr, {}};
}

std::optional<Reading> ReadResultNoun(const SentenceModel& model, std::size_t score,
                                      const ReadingContext& context) {
  for (std::size_t noun = score + 1; noun < model.Size() && noun <= score + kNounReach; ++noun) {
    if (model.Word(noun).empty())
      return std::nullopt;  // only the words of a result's name come between
    Relation relation;
    WordList prepositions;
    if (model.WordIn(noun, WordList::WinNouns)) {
      relation = Relation::SubjectWon;
      prepositions = WordList::WinNounPrepositions;
    } else if (model.WordIn(noun, WordList::LossNouns)) {
      relation = Relation::SubjectLost;
      prepositions = WordList::LossNounPrepositions;
    } else if (model.WordIn(noun, WordList::DrawNouns)) {
      relation = Relation::Drawn;
      prepositions = WordList::DrawNounPrepositions;
    } else {
      continue;
    }
    // "a 6-1 6-1 win for Cole over Ruiz", "a 40-3 defeat followed for Fiji": the side right
    // after "for" owns the result.
    auto beneficiary = Beneficiary(model, noun + 1);
    if (!beneficiary && !model.Word(noun + 1).empty() && !model.Tokens()[noun + 1].capitalised) {
      beneficiary = Beneficiary(model, noun + 2);
    }
    const std::size_t after = beneficiary ? beneficiary->end : noun + 1;
    auto other = OpponentAfter(model, after, after + 3, prepositions, context);
    // "a 45-6 humiliation of Italy": the side after "of" suffered it; "a 51-15 hammering by
    // Fiji": the side after "by" dealt it.
    const bool flips =
        (relation == Relation::SubjectLost &&
         model.WordIn(noun + 1, WordList::SuffererPrepositions)) ||
        (relation == Relation::SubjectWon && model.WordIn(noun + 1, WordList::PassivePrepositions));
    if (!other && flips) {
      other = ObjectOrDescribed(model, noun + 2, model.Size(), context);
      if (other) {
        relation = relation == Relation::SubjectWon ? Relation::SubjectLost : Relation::SubjectWon;
      }
    }
    // "the 2-1 series win in Spain": a series is played in the home of one of its sides.
    if (!other && model.WordIn(noun + 1, WordList::PlacePrepositions) &&
        SeriesBefore(model, score, noun)) {
      const auto host = SideAt(model, model.ObjectFrom(noun + 2, noun + 4));
      if (host && host->kind == SideKind::Listed) other = host;
    }
    const std::string_view otherName = other ? other->name : std::string_view();
    // The owner: "Wales' 11-9 win", "their side's 3-0 win", "a 2-1 win" in a sentence about Leeds
    // or in an article about Leeds and the side it was against.
    std::optional<Side> owner;
    const auto span = score > 0 ? model.SpanAt(score - 1) : std::nullopt;
    if (beneficiary) {
      owner = model.SideOf(*beneficiary);
    } else if (span && !model.NamesNoOne(*span) && model.SideOf(*span).kind != SideKind::NotASide) {
      // "June's 51-15 hammering": a month or a ground owns no result.
      owner = model.SideOf(*span);
    } else if (const auto receiver =
                   relation == Relation::Drawn ? std::nullopt : ResultReceiver(model, score)) {
      owner = model.SideOf(*receiver);
    } else if (const auto subject = WithClauseSubject(model, score)) {
      owner = model.SideOf(*subject);
    } else if (const auto verb = SufferVerbBefore(model, score)) {
      owner = SubjectOf(model, *verb, context, otherName);
    } else if (other && context.article &&
               context.article->MayBeMainMatch(model.Tokens()[score].text) &&
               context.article->OpponentOf(other->name)) {
      owner = Tagged(context.article->OpponentOf(other->name), article_rule::kOwner);
    } else if (score > 0 && IsOwnedTeam(model, score - 1)) {
      owner = OwnedTeam(model, score - 1, context, otherName);
    } else if (score > 1 && model.WordIn(score - 1, WordList::NounDeterminers) &&
               model.WordIn(score - 2, WordList::ObjectPronouns)) {
      // "Hale's goal earned them a 2-1 win": whom the sentence before was about, not Hale.
      const auto& previous = context.PreviousTopic();
      if (previous && (!other || !SameSide(previous->name, other->name))) owner = previous;
    } else if (const auto opening =
                   model.Topic(score, otherName) ? std::nullopt : OpeningReference(model)) {
      // "The German saved two match points in a 6-3 6-4 win over Kuhn"
      owner = ResolveReference(model, *opening, context, otherName);
    } else {
      owner = PlayerAsTeam(ResolvePronoun(model, score, context, otherName), other, model, context);
    }
    return FilledReading(model, score, owner, other, relation, noun, context);
  }
  return std::nullopt;
}
