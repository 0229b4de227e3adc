#pragma once

#include <string>
#include <vector>

// What the command line asks for.
struct Arguments {
  const char* stopWords = nullptr;  // the list to use instead of the one beside the program
  std::string format = "text";
  std::string analysis = "clause";  // or "context"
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

// False for a usage error.
bool ParseArguments(int argc, char** argv, Arguments& arguments);
