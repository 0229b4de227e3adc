#include "cli/Arguments.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "context/Analyses.h"
#include "report/Formats.h"

namespace {

// The value of an option given as "--name VALUE" or "--name=VALUE"; false when `argument` is
// not that option. A missing value leaves `value` null.
bool OptionValue(std::string_view name, int argc, char** argv, int& i, const char*& value) {
  const std::string_view argument = argv[i];
  if (argument == name) {
    value = ++i < argc ? argv[i] : nullptr;
    return true;
  }
  if (argument.size() > name.size() && argument.starts_with(name) && argument[name.size()] == '=') {
    value = argv[i] + name.size() + 1;
    return true;
  }
  return false;
}

// --help's lines are filled up to this width.
constexpr std::size_t kHelpWidth = 92;

// `text` after `lead`, its words wrapped at kHelpWidth onto lines indented as far as `lead`.
std::string WrappedHelp(const std::string& lead, std::string_view text) {
  std::string wrapped = lead;
  std::size_t lineStart = 0;
  bool firstWord = true;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    text.remove_prefix(space == std::string_view::npos ? text.size() : space + 1);
    if (!firstWord && wrapped.size() - lineStart + 1 + word.size() > kHelpWidth) {
      wrapped += '\n';
      lineStart = wrapped.size();
      wrapped.append(lead.size(), ' ');
    } else if (!firstWord) {
      wrapped += ' ';
    }
    wrapped += word;
    firstWord = false;
  }
  return wrapped + '\n';
}

bool ParseJobs(std::string_view text, unsigned& jobs) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
  return error == std::errc() && end == text.data() + text.size() && jobs > 0;
}

}  // namespace

std::string UsageText() {
  return "usage: resultor-report [--stopwords FILE] [--analysis " + AnalysisNames("|") +
         "] [--explain] [--format " + FormatNames("|") + "] [--jobs N] DOCUMENT...\n";
}

std::string AnalysesHelp() {
  std::size_t nameWidth = 0;
  for (const RegisteredAnalysis& analysis : Analyses()) {
    nameWidth = std::max(nameWidth, analysis.name.size());
  }
  std::string help;
  for (const RegisteredAnalysis& analysis : Analyses()) {
    std::string lead = "  --analysis " + std::string(analysis.name);
    lead.resize(lead.size() + nameWidth - analysis.name.size() + 2, ' ');
    help += WrappedHelp(lead, analysis.help);
  }
  return help;
}

bool ParseArguments(int argc, char** argv, Arguments& arguments) {
  bool optionsEnded = false;
  bool formatGiven = false;
  bool analysisGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const char* value = nullptr;
    if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
      // Standard input can be read only once.
      if (argument == "-" && std::find(arguments.documents.begin(), arguments.documents.end(),
                                       "-") != arguments.documents.end()) {
        return false;
      }
      arguments.documents.emplace_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h") {
      arguments.help = true;
    } else if (argument == "--version") {
      arguments.version = true;
    } else if (argument == "--explain") {
      if (arguments.explain) return false;
      arguments.explain = true;
    } else if (OptionValue("--stopwords", argc, argv, i, value)) {
      // An empty value names no file, like a missing one.
      if (!value || !*value || arguments.stopWords) return false;
      arguments.stopWords = value;
    } else if (OptionValue("--format", argc, argv, i, value)) {
      if (!value || formatGiven) return false;
      arguments.format = value;
      if (!MakePrinter(arguments.format, false)) return false;
      formatGiven = true;
    } else if (OptionValue("--analysis", argc, argv, i, value)) {
      if (!value || analysisGiven) return false;
      arguments.analysis = value;
      if (!FindAnalysis(arguments.analysis)) return false;
      analysisGiven = true;
    } else if (OptionValue("--jobs", argc, argv, i, value)) {
      // A parsed count is never 0, so 0 means none given yet.
      if (!value || arguments.jobs != 0 || !ParseJobs(value, arguments.jobs)) return false;
    } else {
      return false;
    }
  }
  // Only an analysis that reads by named rules can name them.
  const RegisteredAnalysis& analysis =
      arguments.analysis.empty() ? Analyses().front() : *FindAnalysis(arguments.analysis);
  if (arguments.explain && !analysis.explains) {
    arguments.refusal = kExplainRefusedText;
    return false;
  }
  return arguments.help || arguments.version || !arguments.documents.empty();
}
