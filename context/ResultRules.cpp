#include "context/ResultRules.h"

#include <algorithm>

#include "context/Clauses.h"
#include "context/Descriptions.h"
#include "context/NotAResult.h"
#include "context/RecapRules.h"
#include "context/RuleParts.h"
#include "context/TennisRules.h"
#include "context/ToldResults.h"
#include "context/Vocabulary.h"

namespace {

// How far from the score a result's verb or preposition may stand, in tokens.
constexpr std::size_t kVerbReach = 10;
constexpr std::size_t kPrepositionReach = 8;
constexpr std::size_t kNounReach = 5;

// "a 5-0 beating", "the draw": the word is a noun there, not a verb.
bool StandsAsNoun(const SentenceModel& model, std::size_t word) {
  if (word == 0) return false;
  return model.IsScore(word - 1) || model.Tokens()[word - 1].possessive ||
         model.WordIn(word - 1, WordList::NounDeterminers);
}

// The verbs before the score, nearest first, within reach and not across a clause mark that
// starts something new. Every verb rule asks this of the same score: the model keeps the answer.
bool StopsNearbyWords(const Token& mark) {
  return mark.text.size() == 1 &&
         (mark.text[0] == ';' || mark.text[0] == '(' || mark.text[0] == '"');
}

std::span<const std::size_t> WordsBefore(const SentenceModel& model, std::size_t score) {
  const std::size_t reach = TrailsItsClause(model, score) ? kTrailingScoreReach : kVerbReach;
  return model.WordsBefore(score, reach, StopsNearbyWords);
}

std::optional<Side> SideAt(const SentenceModel& model, std::optional<Span> span) {
  if (!span) return std::nullopt;
  return model.SideOf(*span);
}

// Whether two sides are one: one name, or forms of one listed side ("Clarets" and "Burnley").
bool OneSide(const Side& a, const Side& b) {
  return a.name == b.name || (a.listedAs != 0 && a.listedAs == b.listedAs);
}

std::optional<Side> Tagged(std::optional<Side> side, std::string_view source) {
  if (side) side->source = source;
  return side;
}

// The token at which `side`, a name of the sentence, starts.
std::optional<std::size_t> TokenOf(const SentenceModel& model, const Side& side) {
  const auto at = static_cast<std::size_t>(side.name.data() - model.Text().data());
  const auto& tokens = model.Tokens();
  const auto found =
      std::lower_bound(tokens.begin(), tokens.end(), at,
                       [](const Token& token, std::size_t a) { return token.at < a; });
  if (found == tokens.end() || found->at != at) return std::nullopt;
  return static_cast<std::size_t>(found - tokens.begin());
}

// "the defeat to India, where they lost": a side after a result's preposition is the one the
// sentence's side played.
bool StandsAsOpponent(const SentenceModel& model, const Side& side) {
  const auto at = TokenOf(model, side);
  if (!at || *at == 0) return false;
  std::size_t before = *at - 1;
  if (model.Word(before) == "the" && before > 0) --before;
  // "at City" is as often where a player was as whom a side played.
  if (model.Word(before) == "at") return false;
  return model.WordIn(before, WordList::LossPrepositions) ||
         model.WordIn(before, WordList::WinNounPrepositions);
}

// What a pronoun stands for: a side named earlier in the sentence, or else the one the
// sentence before was about; never `other`, the side it plays against. A side named as an
// opponent in the sentence stands for none: the pronoun is the side that played it, which the
// article may name.
std::optional<Side> ResolveAnyPronoun(const SentenceModel& model, std::size_t before,
                                      const ReadingContext& context, std::string_view other) {
  if (auto topic = model.Topic(before, other)) {
    if (!StandsAsOpponent(model, *topic)) return topic;
    if (!context.article) return std::nullopt;
    auto opponent = context.article->OpponentOf(topic->name);
    if (opponent && SameSide(opponent->name, other)) return std::nullopt;
    return Tagged(opponent, article_rule::kOpponent);
  }
  if (const auto& previous = context.PreviousTopic(); previous && previous->name != other) {
    return previous;
  }
  return std::nullopt;
}

// Whether the pronoun meant at `word` says one player: the word itself, the owner right before
// it ("his side"), or the one that opens the sentence ("She went on to finish a 6-3 winner").
bool SaysOnePlayer(const SentenceModel& model, std::size_t word) {
  return model.WordIn(word, WordList::SingularPronouns) ||
         (word > 0 && model.WordIn(word - 1, WordList::SingularPronouns)) ||
         model.WordIn(0, WordList::SingularPronouns);
}

std::optional<Side> ResolvePronoun(const SentenceModel& model, std::size_t before,
                                   const ReadingContext& context, std::string_view other = {}) {
  // "She" after a sentence about a doubles pair is not plain about whom it means.
  auto resolved = ResolveAnyPronoun(model, before, context, other);
  if (resolved && resolved->pair && SaysOnePlayer(model, before)) return std::nullopt;
  return resolved;
}

// The side the article last described as the words at `word` describe it, or none: a
// description that the article gives no name for is left unresolved, never guessed.
std::optional<Side> ResolveDescription(const Description& description,
                                       const ReadingContext& context, std::string_view other,
                                       std::string_view source) {
  if (!context.article) return std::nullopt;
  // Asking for the side before has the article read, and learn, the sentences up to it that
  // hold no score: "playing Switzerland" there is what "the Swiss" here stand for.
  context.PreviousTopic();
  return Tagged(context.article->Described(description, other), source);
}

// The side the article says `player` is of ("Leeds boss Ian Morgan"), unless it is `other`.
std::optional<Side> SideOfPlayer(const Side& player, std::string_view other,
                                 const ReadingContext& context) {
  if (!context.article) return std::nullopt;
  auto side = context.article->SideOfPerson(player.name);
  if (side && SameSide(side->name, other)) return std::nullopt;
  return Tagged(side, article_rule::kPersonSide);
}

// "Morgan's side", "his team": a side named by whoever owns it, which is not the owner. Only a
// known side owns a side that is itself ("Leeds' team"); a person owns the side the article
// says they are of ("Leeds boss Ian Morgan"); any other is for the article to name.
bool IsOwnedTeam(const SentenceModel& model, std::size_t word) {
  if (!model.WordIn(word, WordList::TeamWords) || word == 0) return false;
  return model.Tokens()[word - 1].possessive || model.WordIn(word - 1, WordList::OwnerPronouns);
}

std::optional<Side> OwnedTeam(const SentenceModel& model, std::size_t word,
                              const ReadingContext& context, std::string_view other) {
  const auto owner = model.Tokens()[word - 1].possessive
                         ? SideAt(model, model.SpanAt(word - 1))
                         : ResolvePronoun(model, word, context, other);
  if (!owner) return std::nullopt;
  if (owner->kind == SideKind::Listed) return owner;
  return SideOfPlayer(*owner, other, context);
}

// Whether the sentence's `side` stands as the owner of a team: "Morgan's side".
bool OwnsTeam(const SentenceModel& model, const Side& side) {
  const auto at = TokenOf(model, side);
  if (!at) return false;
  const auto span = model.SpanAt(*at);
  return span && IsOwnedTeam(model, span->end);
}

// What a word standing for a side at `word` stands for: a description by the article, a
// pronoun as ResolvePronoun says.
std::optional<Side> ResolveReference(const SentenceModel& model, std::size_t word,
                                     const ReadingContext& context, std::string_view other = {}) {
  if (const auto description = DescriptionAt(model, word)) {
    return ResolveDescription(*description, context, other, article_rule::kDescription);
  }
  if (IsOwnedTeam(model, word)) return OwnedTeam(model, word, context, other);
  return ResolvePronoun(model, word, context, other);
}

// "Ruiz, who beat Soto", "the sixth seed from Spain, who beat Soto": the subject of the clause
// that the relative pronoun at `pronoun` opens is the phrase before its comma, a name or a
// description ("from Spain" tells the nation where no seed does).
std::optional<Side> RelativeSubject(const SentenceModel& model, std::size_t pronoun,
                                    const ReadingContext& context) {
  if (pronoun < 2 || !model.IsMark(pronoun - 1, ",")) return std::nullopt;
  const std::size_t last = pronoun - 2;
  const auto span = model.SpanAt(last);
  const bool ofPlace =
      span && span->begin > 0 &&
      (model.Word(span->begin - 1) == "from" || model.Word(span->begin - 1) == "of");
  if (span && !ofPlace && !model.NamesNoOne(*span)) {
    return Tagged(model.SideOf(*span), article_rule::kRelativeClause);
  }
  constexpr std::size_t kPhraseReach = 6;
  std::optional<Description> nation;
  for (std::size_t i = last + 1; i > 0 && last + 1 - i < kPhraseReach; --i) {
    if (model.Tokens()[i - 1].kind == Token::Kind::Mark) break;
    if (const auto description = DescriptionAt(model, i - 1)) {
      return ResolveDescription(*description, context, {}, article_rule::kRelativeClause);
    }
    if (const auto place = model.SpanAt(i - 1); place && !nation) {
      const std::string_view key = NationOf(model, *place);
      if (!key.empty()) nation = Description{Trait::Nation, key};
    }
  }
  if (nation) return ResolveDescription(*nation, context, {}, article_rule::kRelativeClause);
  return std::nullopt;
}

// The side at `index` or soon after it, or else the one the description there stands for ("the
// American", "the sixth seed"); never `other`.
std::optional<Side> ObjectOrDescribed(const SentenceModel& model, std::size_t index,
                                      std::size_t limit, const ReadingContext& context,
                                      std::string_view other = {}) {
  const auto span = model.ObjectFrom(index, limit);
  if (span && !model.NamesNoOne(*span)) return model.SideOf(*span);
  if (const auto placed = DescriptionFrom(model, index, limit)) {
    return ResolveDescription(placed->description, context, other, article_rule::kDescription);
  }
  return std::nullopt;
}

// "He", "The Swiss", "the 22-year-old", "the top seed": words that stand for a side named
// before.
bool StandsForNamedSide(const SentenceModel& model, std::size_t word) {
  if (const auto span = model.SpanAt(word)) return model.NamesNoOne(*span);
  const std::string_view text = model.Word(word);
  // "the world number one"
  const bool rank = word > 0 && model.Word(word - 1) == "number";
  return model.WordIn(word, WordList::Pronouns) || model.WordIn(word, WordList::RoleWords) ||
         rank || text.ends_with("-year-old") || DescriptionAt(model, word).has_value();
}

// Where a clause's subject shows: a helper verb right after a name, or one that opens the
// sentence (whose subject is then unnamed).
bool IsHelperAfterSubject(const SentenceModel& model, std::size_t i) {
  if (!model.WordIn(i, WordList::ClauseHelpers)) return false;
  if (i == 0) return true;
  const auto span = model.SpanAt(i - 1);
  return span && !model.NamesNoOne(*span);
}

// The subject of a clause that a participle continues ("Burnley have had two outings,
// drawing 1-1 at Derby and losing 1-0 at Preston"): the nearest name before a helper verb.
std::optional<Side> ClauseSubject(const SentenceModel& model, std::size_t participle) {
  const auto helper = model.LastBefore(participle, IsHelperAfterSubject);
  if (!helper || *helper == 0) return std::nullopt;
  return model.SideOf(*model.SpanAt(*helper - 1));
}

bool IsDash(const SentenceModel& model, std::size_t i) { return model.IsMark(i, "-"); }

bool SkippableBeforeVerb(const SentenceModel& model, std::size_t i) {
  const std::string_view word = model.Word(i);
  // "Ruiz came through 7-5 6-4": the verb of "came through" is "through".
  const bool beforeThrough =
      model.WordIn(i, WordList::ThroughVerbs) && model.Word(i + 1) == "through";
  return !word.empty() && !model.Tokens()[i].capitalised &&
         (model.WordIn(i, WordList::Auxiliaries) || model.WordIn(i, WordList::PassiveHelpers) ||
          word.ends_with("ly") || beforeThrough);
}

// The side a verb at `verb` is said of: the name right before it, past helpers, adverbs, an
// aside between commas or dashes; or what a word standing for a side stands for.
// "Despite losing 28-17, Italy ...", "Having lost 2-1, Leeds ...": a participle that opens the
// sentence is said of the name after the comma that ends its clause.
std::optional<Side> OpeningClauseSubject(const SentenceModel& model, std::size_t verb) {
  const bool opens = verb == 0 || (verb == 1 && model.WordIn(0, WordList::ClauseOpeners));
  if (!opens) return std::nullopt;
  constexpr std::size_t kClauseReach = 12;
  for (std::size_t i = verb + 1; i < model.Size() && i <= verb + kClauseReach; ++i) {
    if (!model.IsMark(i, ",")) continue;
    const auto span = model.SpanAt(i + 1);
    if (span && span->begin == i + 1 && !model.NamesNoOne(*span)) return model.SideOf(*span);
    return std::nullopt;
  }
  return std::nullopt;
}

// What the words that open the sentence stand for, when they stand for a side named before:
// "The Swiss", "He", "The defending champion".
std::optional<Side> OpeningSide(const SentenceModel& model, const ReadingContext& context,
                                std::string_view other) {
  const auto opening = OpeningReference(model);
  if (!opening) return std::nullopt;
  return ResolveReference(model, *opening, context, other);
}

std::optional<Side> SubjectOf(const SentenceModel& model, std::size_t verb,
                              const ReadingContext& context, std::string_view other = {}) {
  const bool participle = model.Word(verb).ends_with("ing");
  if (!participle) {
    if (auto shared = CoordinatedVerbSubject(model, verb)) return shared;
  }
  if (participle || model.WordIn(0, WordList::ClauseOpeners)) {
    if (auto subject = OpeningClauseSubject(model, verb)) return subject;
  }
  if (participle && verb > 0 && (model.IsMark(verb - 1, ",") || model.Word(verb - 1) == "and")) {
    return ClauseSubject(model, verb);
  }
  // "The Blues were happy after winning 3-1": said of what the sentence is about. Not in tennis,
  // where "lost to Ruiz after winning the first set 6-3" tells a set.
  if (participle && verb > 1 && !model.Tennis() &&
      model.WordIn(verb - 1, WordList::ClauseOpeners)) {
    if (auto topic = model.Topic(verb, other)) return topic;
    return OpeningSide(model, context, other);
  }
  constexpr std::size_t kAsideReach = 8;
  std::size_t i = verb;
  bool afterComma = false;
  while (i > 0) {
    --i;
    if (model.IsMark(i, ",")) {
      afterComma = true;
      continue;
    }
    if (model.IsMark(i, "-")) {
      const auto open = model.LastBefore(i, IsDash);
      if (!open) return std::nullopt;
      i = *open;
      continue;
    }
    if (model.WordIn(i, WordList::RelativePronouns)) return RelativeSubject(model, i, context);
    if (SkippableBeforeVerb(model, i)) continue;
    if (const auto before = afterComma ? NameBeforeResultAside(model, i) : std::nullopt) {
      i = *before;
    } else if (afterComma && !model.SpanAt(i)) {
      // "Rotherham, from the second level, beat them": past the aside to the name before it.
      for (std::size_t c = i; c > 1 && i - c < kAsideReach; --c) {
        if (model.IsMark(c - 1, ",") && model.SpanAt(c - 2)) {
          i = c - 2;
          break;
        }
      }
    }
    break;
  }
  // "the Leeds side crushed 5-1": a team word after a name is that side.
  if (model.WordIn(i, WordList::TeamWords) && i > 0 && !model.Tokens()[i - 1].possessive) {
    if (const auto named = model.SpanAt(i - 1); named && !model.NamesNoOne(*named)) {
      return model.SideOf(*named);
    }
  }
  if (StandsForNamedSide(model, i)) return ResolveReference(model, i, context, other);
  if (const auto span = model.SpanAt(i)) return model.SideOf(*span);
  // "Leeds came from behind to beat Hull 2-1": an infinitive is said of the sentence's side.
  if (model.Word(verb - 1) == "to") {
    const auto topic = model.Topic(verb);
    if (topic && OwnsTeam(model, *topic)) return std::nullopt;
    // "The Swiss needed an hour to beat Ruiz": the words that open the sentence stand for it.
    if (!topic) return OpeningSide(model, context, other);
    return topic;
  }
  return std::nullopt;
}

// Whether the sentence names two sides or more that may stand in a result. The sentence's
// topics are worked out once for all its scores.
bool NamesTwoSides(const SentenceModel& model) {
  const auto first = model.Topic(model.Size());
  return first && model.Topic(model.Size(), first->name);
}

// "lost 1-0 at Anfield": a known ground stands for its home side, when the sentence names one
// side only and the article's main sides hold the home side or are fewer than two. A match
// between two sides the sentence names is not the home side's.
std::optional<Side> HomeSideOf(const SentenceModel& model, const Side& ground,
                               const ReadingContext& context) {
  // A tennis match is played at a place, never at the opponent's.
  if (model.Tennis()) return std::nullopt;
  const auto home = vocabulary::HomeSideOf(ground.name);
  if (!home || NamesTwoSides(model)) return std::nullopt;
  const bool mainSide = context.article && context.article->OpponentOf(*home);
  if (!mainSide && context.article &&
      context.article->MainSides().size() == ArticleModel::kMainSides) {
    return std::nullopt;
  }
  // A national stadium hosts clubs' finals too: it is the home nation's only in a report of
  // that nation's match.
  if (!mainSide && !vocabulary::English().KeyOf(WordList::NationForms, *home).empty()) {
    return std::nullopt;
  }
  return Tagged(model.NamedSide(*home), article_rule::kGround);
}

// The side after the first of the words of `prepositions` from `from` on, past grounds, or the
// home side a known ground after "at" or "to" stands for ("at Anfield").
std::optional<Side> OpponentAfter(const SentenceModel& model, std::size_t from, std::size_t until,
                                  WordList prepositions, const ReadingContext& context) {
  for (std::size_t i = from; i < until && i < model.Size(); ++i) {
    // "won their trip to Turf Moor 2-0": a known ground after "to" is where the match was.
    if (model.Word(i) == "to" && !model.WordIn(i, prepositions)) {
      if (const auto span = model.ObjectFrom(i + 1, model.Size())) {
        if (auto home = HomeSideOf(model, model.SideOf(*span), context)) return home;
      }
      continue;
    }
    if (!model.WordIn(i, prepositions)) continue;
    // A tennis match is played at a place, never at the opponent's.
    if (model.Word(i) == "at" && model.Tennis()) continue;
    const auto side = ObjectOrDescribed(model, i + 1, model.Size(), context);
    if (side && model.CanBeSide(*side)) return side;
    if (side && model.Word(i) == "at") {
      if (auto home = HomeSideOf(model, *side, context)) return home;
    }
  }
  return std::nullopt;
}

// How a participle at `word` ("losing", "having won", "drawing") says its clause's subject
// ended a match, or nothing for any other word.
std::optional<Relation> ParticipleRelation(const SentenceModel& model, std::size_t word) {
  const bool participle =
      model.Word(word).ends_with("ing") || (word > 0 && model.Word(word - 1) == "having");
  if (!participle || StandsAsNoun(model, word)) return std::nullopt;
  if (model.WordIn(word, WordList::LossVerbs)) return Relation::SubjectLost;
  if (model.WordIn(word, WordList::WinVerbs) || model.WordIn(word, WordList::WonVerbs)) {
    return Relation::SubjectWon;
  }
  if (model.WordIn(word, WordList::DrawVerbs)) return Relation::Drawn;
  return std::nullopt;
}

// The verb of a clause that names whom its subject played: "met", "faced", a win verb, or one
// of a meeting to come ("face").
bool IsMeetingVerb(const SentenceModel& model, std::size_t i) {
  return model.WordIn(i, WordList::MeetingVerbs) || model.WordIn(i, WordList::ReturnMeetingVerbs) ||
         (model.WordIn(i, WordList::WinVerbs) && !StandsAsNoun(model, i));
}

// Whether a leg word stands within a few words after the score: "2-1 in the first leg".
bool LegAfter(const SentenceModel& model, std::size_t score) {
  constexpr std::size_t kLegReach = 4;
  for (std::size_t i = score + 1; i < model.Size() && i <= score + kLegReach; ++i) {
    if (model.WordIn(i, WordList::LegWords)) return true;
  }
  return false;
}

// Whether a leg word stands among the words before the score or within a few after it: "won
// the first leg 3-1", "2-1 in the first leg".
bool LegAround(const SentenceModel& model, std::size_t score) {
  for (const std::size_t word : WordsBefore(model, score)) {
    if (model.WordIn(word, WordList::LegWords)) return true;
  }
  return LegAfter(model, score);
}

// Whether a side that may stand in a result is named in [from, to): a participle's own
// opponent, which makes its match another one.
bool NamesASideIn(const SentenceModel& model, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to && i < model.Size(); ++i) {
    const auto span = model.SpanAt(i);
    if (span && !model.NamesNoOne(*span) && model.CanBeSide(model.SideOf(*span))) return true;
  }
  return false;
}

// Whether a series word stands between the score and the result noun: "2-1 Test series win".
bool SeriesBefore(const SentenceModel& model, std::size_t score, std::size_t noun) {
  for (std::size_t i = score + 1; i < noun; ++i) {
    if (model.WordIn(i, WordList::SeriesWords)) return true;
  }
  return false;
}

// A reading of both sides. Where the sentence names one and the article's two main sides hold
// it, the other is the other main side: "She won 6-2 6-3" in a report of her final.
// A sentence that names a third known side leaves it open which one was played, and once the
// main match is read a result of another score is another match: nothing is supplied then.
std::optional<Reading> MakeReading(const SentenceModel& model, std::size_t score,
                                   std::optional<Side> subject, std::optional<Side> other,
                                   Relation relation, std::size_t key,
                                   const ReadingContext& context) {
  // "Leeds won 3-1 at Elland Road": at its own ground a side played someone else.
  if (subject && other && other->source == article_rule::kGround && OneSide(*subject, *other)) {
    other.reset();
  }
  if (context.article && subject.has_value() != other.has_value()) {
    const Side& named = subject ? *subject : *other;
    // A leg of a tie is against the same side as the tie's other leg, whatever its score.
    const bool mainMatch =
        context.article->MayBeMainMatch(model.Tokens()[score].text) || LegAround(model, score);
    const auto opponent = mainMatch ? context.article->OpponentOf(named.name) : std::nullopt;
    const auto third = model.Topic(model.Size(), named.name);
    // "the Clarets" are Burnley: a form of the opponent is no third side.
    const bool thirdIsOpponent =
        third && opponent && (SameSide(third->name, opponent->name) || OneSide(*third, *opponent));
    if (opponent && (!third || third->kind != SideKind::Listed || thirdIsOpponent)) {
      (subject ? other : subject) = Tagged(opponent, article_rule::kOpponent);
    } else if (const auto played =
                   context.article->PlayedWith(named.name, model.Tokens()[score].text)) {
      // The same side and score as a result read before: the same match again.
      (subject ? other : subject) = Tagged(played, article_rule::kRestated);
    }
  }
  if (!subject || !other) return std::nullopt;
  return Reading{*subject, *other, relation, key, nullptr, {}};
}

// The name right after "for" at `word` ("a win for Cole", "for the Hale brothers"), if any.
std::optional<Span> Beneficiary(const SentenceModel& model, std::size_t word) {
  if (model.Word(word) != "for") return std::nullopt;
  const std::size_t name = model.Word(word + 1) == "the" ? word + 2 : word + 1;
  const auto span = model.SpanAt(name);
  if (!span || span->begin != name || model.NamesNoOne(*span)) return std::nullopt;
  return span;
}

// A verb's reading: its subject as found before it, with `other`, the side found after it.
std::optional<Reading> VerbReading(const SentenceModel& model, std::size_t score, std::size_t verb,
                                   const std::optional<Side>& other, Relation relation,
                                   const ReadingContext& context) {
  return MakeReading(model, score, SubjectOf(model, verb, context, other ? other->name : ""), other,
                     relation, verb, context);
}

}  // namespace

std::optional<Reading> ReadBareForm(const SentenceModel& model, std::size_t score,
                                    const ReadingContext& /*context*/) {
  if (score == 0) return std::nullopt;
  // A name in quotes: "\"York\" 0-0 Bury".
  const std::size_t before = score > 1 && model.IsMark(score - 1, "\"") ? score - 2 : score - 1;
  const std::size_t after = model.IsMark(score + 1, "\"") ? score + 2 : score + 1;
  const auto first = model.SpanAt(before);
  const auto second = model.SpanAt(after);
  if (!first || !second || second->begin != after) return std::nullopt;
  // "Wales' 11-9 win over England" is the noun's; "Real Madrid's 3-1 Barcelona" names two sides.
  if (model.Tokens()[before].possessive && !model.CanBeSide(model.SideOf(*second))) {
    return std::nullopt;
  }
  return MakeReading(model, score, model.SideOf(*first), model.SideOf(*second), Relation::InOrder,
                     score, {});
}

std::optional<Reading> ReadWinVerb(const SentenceModel& model, std::size_t score,
                                   const ReadingContext& context) {
  for (const std::size_t verb : WordsBefore(model, score)) {
    const bool phrase = model.PhraseAt(verb, WordList::WinPhrases);
    if (!phrase && !model.WordIn(verb, WordList::WinVerbs)) continue;
    if (StandsAsNoun(model, verb) || (verb > 0 && model.WordIn(verb - 1, WordList::PassiveHelpers)))
      continue;
    const std::size_t objectAt = verb + (phrase ? 2 : 1);
    const auto subject = SubjectOf(model, verb, context);
    const std::string_view subjectName = subject ? subject->name : std::string_view();
    auto object = ObjectOrDescribed(model, objectAt, score, context, subjectName);
    if (!object && objectAt == score) {
      object = ObjectOrDescribed(model, score + 1, model.Size(), context, subjectName);
    }
    // An object pronoun looks back further than a subject one: the sentence's own sides are
    // mostly the subject's company.
    if (!object && subject && model.WordIn(objectAt, WordList::ObjectPronouns)) {
      const auto& previous = context.PreviousTopic();
      object =
          previous && previous->name != subject->name ? previous : model.Topic(verb, subject->name);
    }
    return MakeReading(model, score, subject, object, Relation::SubjectWon, verb, context);
  }
  return std::nullopt;
}

std::optional<Reading> ReadPassiveVerb(const SentenceModel& model, std::size_t score,
                                       const ReadingContext& context) {
  for (const std::size_t verb : WordsBefore(model, score)) {
    if (!model.WordIn(verb, WordList::PassiveWinVerbs)) continue;
    const auto winner = OpponentAfter(model, verb + 1, score + kPrepositionReach,
                                      WordList::PassivePrepositions, context);
    // "Leeds were swept 4-0": with the score right after the verb and no side by whom, the
    // winner is the one the article says Leeds played.
    if (!winner && verb + 1 != score) continue;
    return VerbReading(model, score, verb, winner, Relation::SubjectLost, context);
  }
  return std::nullopt;
}

std::optional<Reading> ReadLossVerb(const SentenceModel& model, std::size_t score,
                                    const ReadingContext& context) {
  for (const std::size_t verb : WordsBefore(model, score)) {
    const bool goesDown = model.WordIn(verb, WordList::GoingDownVerbs);
    if ((!goesDown && !model.WordIn(verb, WordList::LossVerbs)) || StandsAsNoun(model, verb)) {
      continue;
    }
    if (goesDown && !model.WordIn(verb + 1, WordList::GoingDownParticles)) continue;
    const auto winner = OpponentAfter(model, verb + 1, score + kPrepositionReach,
                                      WordList::LossPrepositions, context);
    return VerbReading(model, score, verb, winner, Relation::SubjectLost, context);
  }
  return std::nullopt;
}

std::optional<Reading> ReadDrawVerb(const SentenceModel& model, std::size_t score,
                                    const ReadingContext& context) {
  for (const std::size_t verb : WordsBefore(model, score)) {
    if (!model.WordIn(verb, WordList::DrawVerbs) || StandsAsNoun(model, verb)) continue;
    const auto subject = SubjectOf(model, verb, context);
    if (!subject) return std::nullopt;
    // "Leeds held Hull to a 1-1 draw"
    if (model.Word(verb) == "held") {
      if (const auto held = SideAt(model, model.ObjectFrom(verb + 1, score))) {
        return MakeReading(model, score, subject, held, Relation::Drawn, verb, context);
      }
    }
    // "Leeds and Hull drew 1-1": the subject is the second side, the first stands before "and".
    const std::size_t subjectAt =
        static_cast<std::size_t>(subject->name.data() - model.Text().data());
    const auto& tokens = model.Tokens();
    const auto named = std::lower_bound(
        tokens.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(2, verb)),
        tokens.begin() + static_cast<std::ptrdiff_t>(verb), subjectAt,
        [](const Token& token, std::size_t at) { return token.at < at; });
    if (const auto i = static_cast<std::size_t>(named - tokens.begin());
        named != tokens.begin() + static_cast<std::ptrdiff_t>(verb) && named->at == subjectAt &&
        model.Word(i - 1) == "and") {
      if (const auto first = SideAt(model, model.SpanAt(i - 2))) {
        return MakeReading(model, score, first, subject, Relation::Drawn, verb, context);
      }
    }
    const auto other = OpponentAfter(model, verb + 1, score + kPrepositionReach,
                                     WordList::DrawPrepositions, context);
    return MakeReading(model, score, subject, other, Relation::Drawn, verb, context);
  }
  return std::nullopt;
}

std::optional<Reading> ReadWonVerb(const SentenceModel& model, std::size_t score,
                                   const ReadingContext& context) {
  for (const std::size_t verb : WordsBefore(model, score)) {
    if (!model.WordIn(verb, WordList::WonVerbs) || StandsAsNoun(model, verb)) continue;
    const auto loser = OpponentAfter(model, verb + 1, score + kPrepositionReach,
                                     WordList::WinPrepositions, context);
    return VerbReading(model, score, verb, loser, Relation::SubjectWon, context);
  }
  return std::nullopt;
}

std::optional<Reading> ReadSeriesVerb(const SentenceModel& model, std::size_t score,
                                      const ReadingContext& context) {
  // "took the series 2-0", "clinched the Test series 3-1", "sealed the tie 3-2 against Chile".
  constexpr std::size_t kSeriesReach = 4;
  if (score < 2 || !model.WordIn(score - 1, WordList::SeriesWords)) return std::nullopt;
  for (std::size_t verb = score - 1; verb > 0 && score - verb < kSeriesReach;) {
    --verb;
    if (!model.WordIn(verb, WordList::SeriesWinVerbs)) continue;
    const auto loser = OpponentAfter(model, score + 1, score + kPrepositionReach,
                                     WordList::WinPrepositions, context);
    return VerbReading(model, score, verb, loser, Relation::SubjectWon, context);
  }
  return std::nullopt;
}

std::optional<Reading> ReadMeetingClause(const SentenceModel& model, std::size_t score,
                                         const ReadingContext& context) {
  for (const std::size_t participle : WordsBefore(model, score)) {
    const auto relation = ParticipleRelation(model, participle);
    if (!relation) continue;
    if (NamesASideIn(model, participle + 1, score)) return std::nullopt;
    const WordList prepositions = *relation == Relation::SubjectLost ? WordList::LossPrepositions
                                  : *relation == Relation::Drawn     ? WordList::DrawPrepositions
                                                                     : WordList::WinPrepositions;
    if (OpponentAfter(model, score + 1, score + kPrepositionReach, prepositions, context)) {
      return std::nullopt;
    }
    const auto meeting = model.LastBefore(participle, IsMeetingVerb);
    if (!meeting) return std::nullopt;
    // Before a meeting to come, only the first leg of the same tie was against the same side.
    if (model.WordIn(*meeting, WordList::ReturnMeetingVerbs) && !LegAfter(model, score)) {
      return std::nullopt;
    }
    const auto subject = SubjectOf(model, *meeting, context);
    if (!subject) return std::nullopt;
    const auto object = ObjectOrDescribed(model, *meeting + 1, participle, context, subject->name);
    return MakeReading(model, score, subject, object, *relation, participle, context);
  }
  return std::nullopt;
}

std::optional<Reading> ReadWinningMargin(const SentenceModel& model, std::size_t score,
                                         const ReadingContext& context) {
  if (score < 4 || (model.Word(score - 1) != "to" && model.Word(score - 1) != "of") ||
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
  return MakeReading(model, score, winner, loser, Relation::SubjectWon, score - 2, context);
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

// "Dupont came on in the 24-18 defeat to Wales", in a report whose sides are known ones: a name
// the sentence is about that is neither known nor a main side is one of a side's players, and
// owns the result only as the article's word for their side.
std::optional<Side> PlayerAsTeam(std::optional<Side> owner, const std::optional<Side>& other,
                                 const SentenceModel& model, const ReadingContext& context) {
  if (!owner || !other || other->kind != SideKind::Listed || owner->kind == SideKind::Listed ||
      !context.article || model.Tennis()) {
    return owner;
  }
  const std::vector<Side>& main = context.article->MainSides();
  const auto known = [](const Side& side) { return side.kind == SideKind::Listed; };
  const auto same = [&](const Side& side) { return SameSide(side.name, owner->name); };
  if (std::none_of(main.begin(), main.end(), known) || std::any_of(main.begin(), main.end(), same))
    return owner;
  return SideOfPlayer(*owner, other->name, context);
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
    const bool flips = (relation == Relation::SubjectLost && model.Word(noun + 1) == "of") ||
                       (relation == Relation::SubjectWon && model.Word(noun + 1) == "by");
    if (!other && flips) {
      other = ObjectOrDescribed(model, noun + 2, model.Size(), context);
      if (other) {
        relation = relation == Relation::SubjectWon ? Relation::SubjectLost : Relation::SubjectWon;
      }
    }
    // "the 2-1 series win in Spain": a series is played in the home of one of its sides.
    if (!other && model.Word(noun + 1) == "in" && SeriesBefore(model, score, noun)) {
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
    return MakeReading(model, score, owner, other, relation, noun, context);
  }
  return std::nullopt;
}

namespace {

// Ties between equally near key words are settled as they have always been: these priorities
// follow the order in which the rules were once tried, the first reading kept. So the passive
// reading of "Oxley, defeated 2-1 by Ardens" beats the active one of the same word, and a verb
// before the score beats a result noun as far after it.
constexpr ResultRule kRules[] = {
    {"bare-form", 70, ReadBareForm},
    {"passive-verb", 60, ReadPassiveVerb},
    {"loss-verb", 50, ReadLossVerb},
    {"win-verb", 40, ReadWinVerb},
    {"draw-verb", 30, ReadDrawVerb},
    {"won-verb", 20, ReadWonVerb},
    {"result-noun", 10, ReadResultNoun},
    {"trailing-result-noun", 9, ReadTrailingResultNoun},
    {"retirement", 65, ReadRetirement},
    {"result-line", 75, ReadResultLine},
    {"series-verb", 5, ReadSeriesVerb},
    {"meeting-clause", 8, ReadMeetingClause},
    {"winning-margin", 15, ReadWinningMargin},
    {"main-draw", 2, ReadMainDraw},
    {"told-description", 35, ReadToldByDescription},
    {"told-match-end", 4, ReadToldMatchEnd},
    {"earlier-meeting", 12, ReadEarlierMeeting, false},
    {"told-pronoun", 1, ReadToldByPronoun},
    // Last: it reads the score before by the rules above it alone.
    {"coordinated-score", 3, ReadCoordinatedScore},
};

// The rules that read a score by its own words.
constexpr std::span<const ResultRule> kOwnWordRules =
    std::span(kRules).first(std::size(kRules) - 1);

}  // namespace

std::optional<Reading> ReadCoordinatedScore(const SentenceModel& model, std::size_t score,
                                            const ReadingContext& context) {
  if (score < 2 || model.Word(score - 1) != "and") return std::nullopt;
  std::size_t earlier = score - 1;
  while (earlier > 0 && score - earlier < kVerbReach && !model.IsScore(earlier - 1)) {
    if (model.Tokens()[--earlier].kind == Token::Kind::Mark) return std::nullopt;
  }
  if (earlier == 0 || !model.IsScore(--earlier) || IsNotAResult(model, earlier)) {
    return std::nullopt;
  }
  const auto reading = ReadResult(model, earlier, context, kOwnWordRules);
  if (!reading) return std::nullopt;
  // A side between them other than these two makes the second score its own.
  for (std::size_t i = earlier + 1; i < score; ++i) {
    const auto span = model.SpanAt(i);
    if (!span || model.NamesNoOne(*span)) continue;
    const Side side = model.SideOf(*span);
    if (model.CanBeSide(side) && side.name != reading->subject.name &&
        side.name != reading->other.name) {
      return std::nullopt;
    }
  }
  return Reading{reading->subject, reading->other, reading->relation, score - 1, nullptr, {}};
}

std::span<const ResultRule> ResultRules() { return kRules; }

std::optional<Side> OpponentAfterWord(const SentenceModel& model, std::size_t from,
                                      std::size_t until, WordList prepositions,
                                      const ReadingContext& context) {
  return OpponentAfter(model, from, until, prepositions, context);
}

std::optional<Reading> ResultReading(const SentenceModel& model, std::size_t score,
                                     std::optional<Side> subject, std::optional<Side> other,
                                     Relation relation, std::size_t key,
                                     const ReadingContext& context) {
  return MakeReading(model, score, std::move(subject), std::move(other), relation, key, context);
}

std::optional<Reading> ReadResult(const SentenceModel& model, std::size_t score,
                                  const ReadingContext& context) {
  return ReadResult(model, score, context, kRules);
}

std::optional<Reading> ReadResult(const SentenceModel& model, std::size_t score,
                                  const ReadingContext& context,
                                  std::span<const ResultRule> rules) {
  std::optional<Reading> best;
  const auto distance = [&](const Reading& reading) {
    return reading.key > score ? reading.key - score : score - reading.key;
  };
  const auto better = [&](const Reading& reading) {
    if (!best) return true;
    if (distance(reading) != distance(*best)) return distance(reading) < distance(*best);
    return reading.rule->priority > best->rule->priority;
  };
  for (const ResultRule& rule : rules) {
    auto reading = rule.read(model, score, context);
    if (!reading || !model.CanBeSide(reading->subject) || !model.CanBeSide(reading->other) ||
        OneSide(reading->subject, reading->other)) {
      continue;
    }
    reading->rule = &rule;
    if (better(*reading)) best = reading;
  }
  if (best) best->keyWord = model.Tokens()[best->key].text;
  return best;
}
