/*
 * Parses the verb-shape table from text into VerbShape rows. ReadVerbShapes splits the text into
 * lines, Fields breaks each line at runs of blanks, and ReadRow turns the eight fields into one
 * shape by looking up list names among the word-list schemas and matching fixed keywords. Any row
 * fault, or a name seen before, stops the read and gives no shapes, only the fault with its line
 * number.
 */
#include "context/VerbShapes.h"

#include <charconv>
#include <initializer_list>
#include <utility>

#include "text/CharacterClass.h"

namespace {

// A linear search of the schemas by section name; a name that no schema has gives nothing, which
// ReadRow turns into a "no list is called" fault.
std::optional<WordList> ListNamed(std::string_view section) {
  for (const WordListSchema& schema : WordListSchemas()) {
    if (schema.section == section) return schema.list;
  }
  return std::nullopt;
}

// Keeps empty parts: "a||b" gives three parts with an empty middle one, and text with no separator
// gives one part, the whole text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find(separator, at);
    parts.push_back(text.substr(at, end == std::string_view::npos ? end : end - at));
    if (end == std::string_view::npos) return parts;
    at = end + 1;
  }
}

// Unlike Split, a run of blanks counts as one break and blanks at either end give no field, so "
// a   b " gives two fields.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && IsSpace(line[at])) ++at;
    std::size_t end = at;
    while (end < line.size() && !IsSpace(line[end])) ++end;
    if (end > at) fields.push_back(line.substr(at, end - at));
    at = end;
  }
  return fields;
}

// Only a whole string of digits is taken: "3x" stops short of the end, and an empty or overflowing
// value reports an error, so each gives nothing.
std::optional<std::size_t> Number(std::string_view text) {
  std::size_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The value the keyword `word` stands for among `keywords`.
template <typename Value>
std::optional<Value> Keyword(std::string_view word,
                             std::initializer_list<std::pair<std::string_view, Value>> keywords) {
  for (const auto& [keyword, value] : keywords) {
    if (keyword == word) return value;
  }
  return std::nullopt;
}

// One row, or why it is refused.
struct Row {
  std::optional<VerbShape> shape;
  std::string fault;
};

Row Refused(std::string fault) { return {std::nullopt, std::move(fault)}; }

Row ReadRow(const std::vector<std::string_view>& fields) {
  constexpr std::size_t kFields = 8;
  if (fields.size() != kFields) return Refused("a row has eight fields");
  VerbShape shape;
  shape.name = fields[0];
  const auto priority = Number(fields[1]);
  if (!priority) return Refused("the priority \"" + std::string(fields[1]) + "\" is no number");
  shape.priority = static_cast<int>(*priority);
  const auto unknown = [](std::string_view list) {
    return Refused("no list is called [" + std::string(list) + "]");
  };
  // Each '|'-separated trigger is a list or a list + particles; "a+b+c" has three words and is
  // refused. The first list's bit goes into triggerLists so ReadVerbShape can pass over a word
  // that holds none of them.
  for (const std::string_view trigger : Split(fields[2], '|')) {
    const auto words = Split(trigger, '+');
    if (words.size() > 2) return Refused("a trigger is a list, or a list + its particles");
    const auto list = ListNamed(words[0]);
    if (!list) return unknown(words[0]);
    std::optional<WordList> particles;
    if (words.size() == 2 && !(particles = ListNamed(words[1]))) return unknown(words[1]);
    shape.triggers.push_back({*list, particles});
    shape.triggerLists.set(static_cast<std::size_t>(*list));
  }
  // "3:series-words" gives reach 3 and `last` the named list; a field without exactly one ':' or
  // with no number before it is refused, and "clause" leaves `last` unset so the trigger is looked
  // for among the words before the score.
  if (fields[3] != "clause") {
    const auto between = Split(fields[3], ':');
    const auto reach = between.size() == 2 ? Number(between[0]) : std::nullopt;
    if (!reach) return Refused("the words between are \"clause\" or a number:list");
    if (!(shape.last = ListNamed(between[1]))) return unknown(between[1]);
    shape.reach = *reach;
  }
  const auto opponents = ListNamed(fields[4]);
  if (!opponents) return unknown(fields[4]);
  shape.opponents = *opponents;
  const auto from = Keyword<OpponentFrom>(
      fields[5], {{"verb", OpponentFrom::Verb}, {"score", OpponentFrom::Score}});
  if (!from) return Refused("the opponent follows the \"verb\" or the \"score\"");
  shape.from = *from;
  const auto relation = Keyword<Relation>(
      fields[6],
      {{"won", Relation::SubjectWon}, {"lost", Relation::SubjectLost}, {"drew", Relation::Drawn}});
  if (!relation) return Refused("the relation is \"won\", \"lost\" or \"drew\"");
  shape.relation = *relation;
  const auto guard =
      Keyword<ShapeGuard>(fields[7], {{"none", ShapeGuard::None},
                                      {"not-a-noun", ShapeGuard::NotANoun},
                                      {"opponent-or-score", ShapeGuard::OpponentOrScore}});
  if (!guard) return Refused("no guard is called \"" + std::string(fields[7]) + "\"");
  shape.guard = *guard;
  return {std::move(shape), {}};
}

}  // namespace

VerbShapesRead ReadVerbShapes(std::string_view text) {
  VerbShapesRead read;
  std::size_t number = 0;
  for (const std::string_view raw : Split(text, '\n')) {
    ++number;
    const auto fields = Fields(raw);
    // A line whose first field starts with '#' is skipped; `number` still counts it, so a fault's
    // line is its line in the file, counted from 1.
    if (fields.empty() || fields[0].starts_with('#')) continue;
    Row row = ReadRow(fields);
    // Checked only against rows already taken, so the second of two same-named rows is refused; a
    // row that already failed keeps its own fault, since its shape is empty.
    for (const VerbShape& shape : read.shapes) {
      if (row.shape && shape.name == row.shape->name) {
        row = Refused("the shape " + shape.name + " comes a second time");
      }
    }
    // Returns no shapes at all, not the rows read before the fault.
    if (!row.shape) return {{}, WordListFault{number, std::move(row.fault)}};
    read.shapes.push_back(std::move(*row.shape));
  }
  return read;
}
