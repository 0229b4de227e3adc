#include "context/ToldResults.h"

#include "context/Descriptions.h"
#include "context/SideResolver.h"
#include "context/VerbRelations.h"

namespace {

// The most words between "their" and its meeting: "their only previous meeting".
constexpr std::size_t kMeetingReach = 2;

// How a result verb at `verb` says its subject ended the match, or nothing. Only a verb whose
// score stands right after it, or after an object pronoun, is read: "won the first set 6-3"
// tells a set.
std::optional<Relation> RelationOfVerb(const SentenceModel& model, std::size_t verb,
                                       std::size_t score) {
  const auto sense = ResultVerbAt(model, verb);
  if (!sense) return std::nullopt;
  std::size_t end = sense->end;
  if (end < score && model.WordIn(end, WordList::ObjectPronouns)) ++end;
  if (end != score) return std::nullopt;
  return sense->relation;
}

// The nearest result verb before the score whose score follows it as RelationOfVerb reads.
struct ResultVerb {
  std::size_t at = 0;
  Relation relation = Relation::SubjectWon;
};
std::optional<ResultVerb> VerbBefore(const SentenceModel& model, std::size_t from,
                                     std::size_t score) {
  constexpr std::size_t kReach = 4;  // "eased past her 6-2 6-1"
  for (std::size_t i = score; i > from && score - i < kReach;) {
    --i;
    if (const auto relation = RelationOfVerb(model, i, score)) return ResultVerb{i, *relation};
  }
  return std::nullopt;
}

Reading ByRelation(const PairedSides& told, Relation relation, std::size_t key) {
  const bool winner = relation == Relation::SubjectWon;
  return Reading{winner ? told.first : told.second,
                 winner ? told.second : told.first,
                 relation,
                 key,
                 nullptr,
                 {}};
}

// The sides of the result told before, with its winner first; none when it was not told so.
std::optional<PairedSides> ToldBefore(const ReadingContext& context) {
  const auto& paired = context.PairedBefore();
  if (!paired || !paired->toldWithoutScore) return std::nullopt;
  return paired;
}

// Whether only helpers, adverbs and an aside between commas stand in (from, to): the words
// between a subject and its verb ("The Belgian, seeded third, came through").
bool OnlyHelpersBetween(const SentenceModel& model, std::size_t from, std::size_t to) {
  bool aside = false;
  for (std::size_t i = from + 1; i < to; ++i) {
    if (model.IsMark(i, ",")) {
      aside = !aside;
      continue;
    }
    if (!aside && !IsVerbHelper(model, i)) return false;
  }
  return !aside;
}

// The result verb of the subject whose last word is at `subject`, with the score after it.
std::optional<ResultVerb> VerbOfSubject(const SentenceModel& model, std::size_t subject,
                                        std::size_t score) {
  const auto verb = VerbBefore(model, subject, score);
  if (!verb || !OnlyHelpersBetween(model, subject, verb->at)) return std::nullopt;
  return verb;
}

// The description that opens the sentence before `score`, past words that only colour it ("The
// giant Croat").
std::optional<PlacedDescription> OpeningDescription(const SentenceModel& model, std::size_t score) {
  if (const auto opening = OpeningReference(model)) {
    const auto description = DescriptionAt(model, *opening);
    if (!description || *opening >= score) return std::nullopt;
    return PlacedDescription{*description, *opening};
  }
  if (!model.WordIn(0, WordList::OpeningArticles)) return std::nullopt;
  return DescriptionFrom(model, 1, score);
}

}  // namespace

std::optional<Reading> ReadToldByDescription(const SentenceModel& model, std::size_t score,
                                             const ReadingContext& context) {
  if (!context.article || model.Topic(model.Size())) return std::nullopt;
  const auto opening = OpeningDescription(model, score);
  if (!opening) return std::nullopt;
  const auto& [description, at] = *opening;
  const auto verb = VerbOfSubject(model, at, score);
  if (!verb) return std::nullopt;
  // Asked first, the side before has the article learn the sentences up to this one: a
  // description it ties to someone is read by the verb rules, for that side alone.
  context.PreviousTopic();
  if (context.article->Described(description, {})) return std::nullopt;
  const auto told = ToldBefore(context);
  if (!told) return std::nullopt;
  const Reading reading = ByRelation(*told, verb->relation, verb->at);
  // "Ruiz of Spain beat Soto. The Russian won 6-4 6-2": not of the side the verb agrees with.
  if (context.article->DescribedOtherwise(reading.subject.name, description)) return std::nullopt;
  return reading;
}

std::optional<Reading> ReadToldByPronoun(const SentenceModel& model, std::size_t score,
                                         const ReadingContext& context) {
  if (!model.WordIn(0, WordList::Pronouns) || model.WordIn(0, WordList::EmptySubjects) ||
      model.Topic(model.Size())) {
    return std::nullopt;
  }
  const auto verb = VerbOfSubject(model, 0, score);
  if (!verb) return std::nullopt;
  const auto told = ToldBefore(context);
  if (!told) return std::nullopt;
  const Reading reading = ByRelation(*told, verb->relation, verb->at);
  // The pronoun stands for whom the sentence before was about: "Ruiz beat Soto. She went down
  // 6-4 6-2" is not plain.
  const auto& previous = context.PreviousTopic();
  if (!previous || !SameSide(previous->name, reading.subject.name)) return std::nullopt;
  return reading;
}

std::optional<Reading> ReadToldMatchEnd(const SentenceModel& model, std::size_t score,
                                        const ReadingContext& context) {
  if (score < 2 || !context.article || !model.PhraseAt(score - 2, WordList::MatchEndPhrases) ||
      model.Topic(model.Size()) || !context.article->MayBeMainMatch(model.Tokens()[score].text)) {
    return std::nullopt;
  }
  const auto told = ToldBefore(context);
  if (!told) return std::nullopt;
  // Only the article's own match ends without its sides being named again.
  const auto opponent = context.article->OpponentOf(told->first.name);
  if (!opponent || !SameSide(opponent->name, told->second.name)) return std::nullopt;
  return ByRelation(*told, Relation::SubjectWon, score - 1);
}

std::optional<Reading> ReadEarlierMeeting(const SentenceModel& model, std::size_t score,
                                          const ReadingContext& context) {
  if (score < 3 || !model.PhraseAt(score - 2, WordList::EarlierMeetings)) return std::nullopt;
  std::size_t their = score - 2;
  while (their > 0 && score - 2 - their <= kMeetingReach &&
         !model.WordIn(their, WordList::MeetingOwners)) {
    --their;
  }
  if (!model.WordIn(their, WordList::MeetingOwners)) return std::nullopt;
  // The meeting stands where RelationOfVerb wants the score: "had won their previous meeting".
  const auto relation = their > 0 ? RelationOfVerb(model, their - 1, their) : std::nullopt;
  if (!relation) return std::nullopt;
  const auto subject = model.Topic(their - 1);
  if (!subject || model.Topic(model.Size(), subject->name)) return std::nullopt;
  const auto& paired = context.PairedBefore();
  if (!paired) return std::nullopt;
  std::optional<Side> other;
  if (SameSide(paired->first.name, subject->name)) other = paired->second;
  if (SameSide(paired->second.name, subject->name)) other = paired->first;
  if (!other) return std::nullopt;
  return Reading{*subject, *other, *relation, score - 1, nullptr, {}};
}
