#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "context/Grounds.h"
#include "context/Sports.h"
#include "context/VerbShapes.h"
#include "context/WordLists.h"

// The words the rules read a sentence by. Each list is small and closed, and is data: a section
// of data/context/en.dat, built into the programs. Team names are not here but in the side
// list.
namespace vocabulary {

// The English lists, read once, on first use. The tests hold the built-in file to the loader's
// rules, so it always loads whole; should a build still hold a refused one, the lists are
// empty and BuiltInFault says why.
const WordLists& English();

// The grounds of data/context/grounds.dat, read once, on first use; the tests hold the built-in
// file to the loader's rules.
const GroundTable& Grounds();

// Why a built-in file was refused, as one message for the user; none when every one loaded
// whole. Nothing may be read by empty lists: the analysis refuses to run instead.
std::optional<std::string> BuiltInFault();
// The message for the built-in file `file` refused by `fault`.
std::string RefusalText(std::string_view file, const WordListFault& fault);

// The verb shapes of data/context/verb-shapes.dat, read once, on first use; the tests hold the
// built-in file to the loader's rules.
const std::vector<VerbShape>& VerbShapes();

// The sports of data/context/sports.dat, read once, on first use; the tests hold the built-in
// file to the loader's rules.
const SportTable& Sports();

// Grounds known by their name alone ("Anfield", "Old Trafford", "Wimbledon").
bool IsGround(std::string_view name);
// The side whose home the ground `name` is: Liverpool for "Anfield".
std::optional<std::string_view> HomeSideOf(std::string_view name);
// "Mr", "St": a full stop after it ends no sentence.
bool IsTitle(std::string_view word);

}  // namespace vocabulary
