#include "context/Vocabulary.h"

#include <algorithm>
#include <initializer_list>

namespace vocabulary {

namespace {

bool OneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

}  // namespace

bool IsWinVerb(std::string_view word) {
  return OneOf(word,
               {"beat",       "beats",       "beating",    "defeated",    "defeats",   "defeating",
                "edged",      "edges",       "edging",     "thrashed",    "thrashes",  "thrashing",
                "overcame",   "overcome",    "overcomes",  "overcoming",  "crushed",   "crushes",
                "crushing",   "hammered",    "hammers",    "hammering",   "routed",    "stunned",
                "stuns",      "downed",      "outclassed", "trounced",    "thumped",   "dumped",
                "eliminated", "ousted",      "humbled",    "demolished",  "destroyed", "battered",
                "pipped",     "toppled",     "outplayed",  "whitewashed", "upset",     "shocked",
                "dispatched", "overpowered", "outlasted"});
}

bool IsWinPhrase(std::string_view first, std::string_view second) {
  if (OneOf(first, {"saw", "see", "sees", "seeing"})) return second == "off";
  if (OneOf(first, {"knocked", "knock", "knocks", "knocking"})) return second == "out";
  if (OneOf(first, {"swept", "brushed"})) return second == "aside" || second == "past";
  if (OneOf(first, {"eased", "cruised", "got", "romped", "strolled", "powered"})) {
    return second == "past";
  }
  return false;
}

bool IsLossVerb(std::string_view word) {
  return OneOf(word, {"lost", "lose", "loses", "losing", "fell", "fall", "falls", "slumped",
                      "slump", "succumbed", "went", "go", "goes", "going", "crashed", "bowed"});
}

bool IsDrawVerb(std::string_view word) {
  return OneOf(word, {"drew", "draw", "draws", "drawing", "tied", "held"});
}

bool IsPassiveWinVerb(std::string_view word) {
  return OneOf(word, {"beaten", "defeated", "thrashed", "crushed", "hammered", "edged", "humbled",
                      "stunned", "routed", "trounced", "downed", "outclassed", "knocked", "dumped",
                      "eliminated", "ousted", "whitewashed", "pipped", "overcome"});
}

bool IsWonVerb(std::string_view word) {
  return OneOf(word, {"won", "win", "wins", "winning", "triumphed", "prevailed", "clinched"});
}

bool IsWinNoun(std::string_view word) {
  return OneOf(word, {"win", "victory", "triumph", "success", "romp", "rout", "thrashing",
                      "hammering", "drubbing", "whitewash", "demolition", "wins", "victories",
                      "thumping", "mauling", "trouncing"});
}

bool IsLossNoun(std::string_view word) {
  return OneOf(word, {"defeat", "loss", "reverse", "setback", "humiliation", "defeats", "losses",
                      "beating"});
}

bool IsDrawNoun(std::string_view word) { return OneOf(word, {"draw", "stalemate", "tie"}); }

bool IsAuxiliary(std::string_view word) {
  return OneOf(
      word,
      {"have",       "has",     "had",         "were",   "was",        "are",      "is",
       "will",       "would",   "then",        "also",   "who",        "which",    "that",
       "eventually", "finally", "comfortably", "easily", "narrowly",   "only",     "duly",
       "again",      "still",   "both",        "all",    "previously", "recently", "convincingly",
       "deservedly", "just",    "could",       "should", "might",      "did",      "to",
       "and",        "but",     "yet"});
}

bool IsPronoun(std::string_view word) {
  return OneOf(word, {"he",       "He",        "she",     "She",  "they", "They", "we",
                      "We",       "it",        "It",      "I",    "side", "team", "hosts",
                      "visitors", "champions", "holders", "them", "us",   "him",  "her"});
}

bool IsSentenceWord(std::string_view word) {
  return OneOf(
      word,
      {"The",       "A",          "An",       "But",        "And",       "However",  "He",
       "She",       "They",       "We",       "It",         "I",         "His",      "Her",
       "Their",     "Our",        "My",       "You",        "This",      "That",     "These",
       "Those",     "There",      "Here",     "After",      "Before",    "When",     "While",
       "As",        "At",         "In",       "On",         "For",       "With",     "Without",
       "Even",      "Last",       "Next",     "Yesterday",  "Today",     "Tonight",  "Now",
       "Then",      "So",         "If",       "Although",   "Though",    "Since",    "Despite",
       "Meanwhile", "Elsewhere",  "Also",     "Both",       "Only",      "Monday",   "Tuesday",
       "Wednesday", "Thursday",   "Friday",   "Saturday",   "Sunday",    "World",    "Top",
       "Defending", "Unseeded",   "Second",   "Third",      "Fourth",    "Fifth",    "Sixth",
       "Seventh",   "Eighth",     "Ninth",    "Tenth",      "First",     "Number",   "No",
       "Mr",        "Mrs",        "Victory",  "Defeat",     "Win",       "Test",     "Just",
       "Earlier",   "Later",      "Instead",  "Indeed",     "Once",      "Twice",    "Two",
       "Three",     "Four",       "Five",     "Six",        "Seven",     "Eight",    "Nine",
       "Ten",       "What",       "Who",      "Why",        "How",       "Where",    "Which",
       "Asked",     "Sir",        "Coach",    "Manager",    "Boss",      "Captain",  "Skipper",
       "Striker",   "Midfielder", "Defender", "Goalkeeper", "Seed",      "Champion", "Champions",
       "Holders",   "Favourite",  "Dutchman", "Spaniard",   "Frenchman", "Scot",     "Englishman",
       "Welshman",  "Irishman",   "Briton",   "Argentine",  "Italian",   "Swede"});
}

bool IsNationality(std::string_view word) {
  return OneOf(word,
               {"American",   "Argentine",  "Argentinian", "Australian", "Austrian",  "Belgian",
                "Brazilian",  "British",    "Bulgarian",   "Canadian",   "Chilean",   "Chinese",
                "Croatian",   "Czech",      "Danish",      "Dutch",      "English",   "Finnish",
                "French",     "German",     "Greek",       "Indian",     "Irish",     "Israeli",
                "Italian",    "Japanese",   "Kenyan",      "Moroccan",   "Norwegian", "Polish",
                "Portuguese", "Romanian",   "Russian",     "Scottish",   "Serbian",   "Slovakian",
                "Slovak",     "Spanish",    "Swedish",     "Swiss",      "Thai",      "Ukrainian",
                "Welsh",      "Belarusian", "Cypriot",     "Ecuadorian", "Peruvian",  "Venezuelan",
                "Zimbabwean", "Spaniard",   "Swede",       "Dane",       "Russian",   "Frenchman",
                "Dutchman",   "Scot",       "Briton",      "Kiwi",       "Aussie"});
}

bool IsRoleWord(std::string_view word) {
  return OneOf(
      word,
      {"boss",        "manager",   "coach",         "chairman",     "striker",     "midfielder",
       "defender",    "winger",    "goalkeeper",    "keeper",       "forward",     "captain",
       "skipper",     "full-back", "centre-back",   "fly-half",     "scrum-half",  "flanker",
       "prop",        "hooker",    "lock",          "centre",       "wing",        "number",
       "star",        "player",    "international", "seed",         "champion",    "referee",
       "official",    "spokesman", "president",     "director",     "owner",       "striker's",
       "playmaker",   "stopper",   "substitute",    "veteran",      "youngster",   "teenager",
       "duo",         "pair",      "trio",          "head",         "assistant",   "physio",
       "doctor",      "legend",    "favourite",     "star's",       "back",        "half-back",
       "stand-off",   "lineout",   "number-eight",  "wing-forward", "utility",     "ace",
       "hero",        "icon",      "sprinter",      "hurdler",      "runner",      "athlete",
       "jumper",      "thrower",   "bowler",        "batsman",      "all-rounder", "opener",
       "wicketkeeper"});
}

bool IsMonth(std::string_view word) {
  return OneOf(word,
               {"January",   "February", "March",    "April",    "May",  "June", "July", "August",
                "September", "October",  "November", "December", "Jan",  "Feb",  "Mar",  "Apr",
                "Jun",       "Jul",      "Aug",      "Sep",      "Sept", "Oct",  "Nov",  "Dec"});
}

bool IsCompetitionOrGroundWord(std::string_view word) {
  return OneOf(word,
               {"Cup",     "League",   "Premiership", "Championship", "Championships", "Open",
                "Trophy",  "Nations",  "Shield",      "Series",       "Final",         "Finals",
                "Masters", "Slam",     "Division",    "Conference",   "Tournament",    "Classic",
                "Indoors", "Games",    "Olympics",    "Grand",        "Prix",          "Park",
                "Stadium", "Road",     "Lane",        "Ground",       "Arena",         "Bridge",
                "Cottage", "Trafford", "Camp",        "Moor",         "Centre",        "Field",
                "Dome",    "Oval",     "Gardens",     "Stoop",        "Bowl",          "Club",
                "Court",   "Hall",     "Place",       "Parade"});
}

bool IsGround(std::string_view name) {
  return OneOf(name, {"Anfield",
                      "Highbury",
                      "Ibrox",
                      "Tynecastle",
                      "Twickenham",
                      "Murrayfield",
                      "Millmoor",
                      "Bernabeu",
                      "Kingsholm",
                      "Parkhead",
                      "Hampden",
                      "Wembley",
                      "Goodison",
                      "Ewood",
                      "Pittodrie",
                      "Easter Road",
                      "Rugby Park",
                      "Welford",
                      "Wimbledon",
                      "Flushing Meadows",
                      "Roland Garros",
                      "Melbourne",
                      "Stade de France",
                      "Lansdowne Road",
                      "Millennium Stadium",
                      "San Siro",
                      "Nou Camp",
                      "Camp Nou",
                      "Old Trafford",
                      "Stamford Bridge",
                      "Villa Park",
                      "Elland Road",
                      "Craven Cottage",
                      "Turf Moor",
                      "Ewood Park",
                      "St James",
                      "White Hart Lane",
                      "Loftus Road",
                      "Rec",
                      "Sixways",
                      "Headingley",
                      "Madejski",
                      "Oval",
                      "Edgbaston",
                      "Trent Bridge"});
}

}  // namespace vocabulary
