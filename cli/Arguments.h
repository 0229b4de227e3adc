#pragma once

#include <string>
#include <vector>

// What the command line asks for.
struct Arguments {
  const char* stopWords = nullptr;  // the list to use instead of the one beside the program
  std::string format = "text";
  std::string analysis = "clause";  // or "context"
  bool explain = false;             // with the context analysis only
  unsigned jobs = 0;                // 0: one per processor
  std::vector<std::string> documents;
  bool help = false;
  bool version = false;
};

// The usage line, with every format's name.
std::string UsageText();

// --help: the usage line and what each analysis does.
inline constexpr char kAnalysesHelp[] =
    "  --analysis clause   (the default) each clause around a score: its first score, two\n"
    "                      capitalised names near it (stop words left out), the winner by the\n"
    "                      higher number; what the dialog shows by default\n"
    "  --analysis context  the whole sentence around each score: the two sides and the winner\n"
    "                      as its verb or noun states them (beat, lost to, drew with, win over),\n"
    "                      a tennis set line as one match; years, dates, odds and running\n"
    "                      scores left out; sides.dat beside the program names known sides\n";

// --help, after the analyses: what --explain adds.
inline constexpr char kExplainHelp[] =
    "  --explain           with --analysis context only: each game also names the rule that\n"
    "                      read it, its key word, and the subject and opponent it weighed\n";

// False for a usage error.
bool ParseArguments(int argc, char** argv, Arguments& arguments);
