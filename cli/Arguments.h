#pragma once

#include <string>
#include <vector>

// What the command line asks for.
struct Arguments {
  const char* stopWords = nullptr;  // the list to use instead of the one beside the program
  std::string format = "text";
  std::string analysis;  // a registered analysis; empty: the default
  bool explain = false;  // only with an analysis whose games name their rule
  unsigned jobs = 0;     // 0: one per processor
  std::vector<std::string> documents;
  bool help = false;
  bool version = false;
  // Why the command line was refused, where the usage line alone does not say: one line.
  std::string refusal;
};

inline constexpr char kExplainRefusedText[] =
    "resultor-report: --explain needs --analysis context, whose games name the rule that read "
    "them";

// The usage line, with every format's name.
std::string UsageText();

// --help's lines after the usage line: what each analysis does.
std::string AnalysesHelp();

// --help, after the analyses: what --explain adds.
inline constexpr char kExplainHelp[] =
    "  --explain           with --analysis context only: each game also names the rule that\n"
    "                      read it, its key word, and the subject and opponent it weighed\n";

// False for a usage error.
bool ParseArguments(int argc, char** argv, Arguments& arguments);
