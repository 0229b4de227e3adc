/*
 * Parses each embedded data file once, on first use, through a function-local static, and hands
 * out the parsed tables. BuiltInFault reports the first refused file so a caller can stop before
 * reading sentences, and the ground and title checks look words up in these tables.
 */
#include "context/Vocabulary.h"

// data/context/en.dat, as the build embeds it.
extern const std::string_view kEnglishWordLists;
// data/context/grounds.dat, the same way.
extern const std::string_view kGrounds;
// data/context/verb-shapes.dat, the same way.
extern const std::string_view kVerbShapes;
// data/context/sports.dat, the same way.
extern const std::string_view kSports;

namespace vocabulary {

namespace {

const WordListsRead& EnglishRead() {
  static const WordListsRead read = ReadWordLists(kEnglishWordLists);
  return read;
}

const GroundsRead& GroundsFileRead() {
  static const GroundsRead read = ReadGrounds(kGrounds);
  return read;
}

const VerbShapesRead& VerbShapesFileRead() {
  static const VerbShapesRead read = ReadVerbShapes(kVerbShapes);
  return read;
}

const SportsRead& SportsFileRead() {
  static const SportsRead read = ReadSports(kSports);
  return read;
}

}  // namespace

const WordLists& English() { return EnglishRead().lists; }

const GroundTable& Grounds() { return GroundsFileRead().grounds; }

// Empty when the verb-shape file was refused.
const std::vector<VerbShape>& VerbShapes() { return VerbShapesFileRead().shapes; }

const SportTable& Sports() { return SportsFileRead().sports; }

std::string RefusalText(std::string_view file, const WordListFault& fault) {
  std::string text = "The built-in ";
  text += file;
  text += " was refused, so the whole sentence cannot be read: ";
  if (fault.line > 0) text += "line " + std::to_string(fault.line) + ": ";
  text += fault.text;
  return text;
}

// Checks the files in a fixed order and reports only the first refused one; it parses each file up
// to that one.
std::optional<std::string> BuiltInFault() {
  if (const auto& fault = EnglishRead().fault) return RefusalText("en.dat", *fault);
  if (const auto& fault = GroundsFileRead().fault) return RefusalText("grounds.dat", *fault);
  if (const auto& fault = VerbShapesFileRead().fault) {
    return RefusalText("verb-shapes.dat", *fault);
  }
  if (const auto& fault = SportsFileRead().fault) return RefusalText("sports.dat", *fault);
  return std::nullopt;
}

namespace {

bool In(WordList list, std::string_view word) { return English().Contains(list, word); }

}  // namespace

// A name counts as a ground when the word list holds it or the ground table knows its home side.
bool IsGround(std::string_view name) {
  return In(WordList::Grounds, name) || Grounds().HomeSideOf(name).has_value();
}
std::optional<std::string_view> HomeSideOf(std::string_view name) {
  return Grounds().HomeSideOf(name);
}
bool IsTitle(std::string_view word) { return In(WordList::Titles, word); }

}  // namespace vocabulary
