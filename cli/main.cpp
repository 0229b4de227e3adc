// resultor-report: writes the game entries of documents to standard output, by default exactly
// the text that the dialog's result box would receive. Messages go to standard error, one line
// each. Exit status: 0 every document analysed, 1 any failed, 2 usage error.

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "cli/Arguments.h"
#include "cli/ExecutablePath.h"
#include "cli/OrderedOutput.h"
#include "engine/GameAnalysis.h"
#include "engine/Messages.h"
#include "engine/StopWordList.h"
#include "report/Formats.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

void PrintMessage(const CString& text) {
  std::fwrite(text.View().data(), 1, text.View().size(), stderr);
  std::fputc('\n', stderr);
}

// Once this much of a document's output has gathered, it is handed on to be written.
constexpr std::size_t kWriteChunk = 1 << 16;

void AnalyseOne(const GameAnalysis& analysis, const GamePrinter& printer,
                const std::string& document, std::size_t index, OrderedOutput& output) {
  std::string bytes;
  printer.BeginDocument(bytes, document);
  int games = 0;
  const auto onGame = [&](const GameEntry& game) {
    printer.Game(bytes, document, game);
    ++games;
    if (bytes.size() >= kWriteChunk) output.Write(index, std::exchange(bytes, std::string()));
  };
  const CString path(document);
  const auto failure = document == "-" ? analysis.AnalyseStandardInput(path, onGame)
                                       : analysis.AnalyseDocument(path, onGame);
  if (failure) {
    // What was not yet written of a failed document is left out, as the dialog shows nothing.
    bytes.clear();
    printer.BeginDocument(bytes, document);
  }
  printer.EndDocument(bytes, document, games, failure ? &*failure : nullptr);
  output.Write(index, std::move(bytes));
  output.Finish(index, failure ? std::string(failure->text.View()) : std::string());
}

int AnalyseAll(const GameAnalysis& analysis, const GamePrinter& printer,
               const std::vector<std::string>& documents, unsigned jobs) {
  const std::size_t threads = std::min<std::size_t>(jobs, documents.size());
  OrderedOutput output(documents.size(), 2 * threads);
  std::string header;
  printer.Begin(header);
  if (std::fwrite(header.data(), 1, header.size(), stdout) != header.size()) return 1;
  std::vector<std::thread> workers;
  for (std::size_t i = 0; i < threads; ++i) {
    workers.emplace_back([&] {
      for (std::size_t index; (index = output.Claim()) < documents.size();) {
        try {
          AnalyseOne(analysis, printer, documents[index], index, output);
        } catch (const std::bad_alloc&) {
          // The analysis tells of its own; this is memory running out around it.
          output.Finish(index, std::string(NotEnoughMemoryText(documents[index].c_str()).View()));
        }
      }
    });
  }
  const int status = output.WriteAll(stdout, stderr);
  for (std::thread& worker : workers) worker.join();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);  // the report's CR LF must pass unchanged
#endif
  Arguments arguments;
  if (!ParseArguments(argc, argv, arguments)) {
    std::fputs(UsageText().c_str(), stderr);
    return 2;
  }
  if (arguments.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (arguments.version) {
    std::puts("resultor-report " RESULTOR_VERSION);
    return 0;
  }
  if (std::any_of(arguments.documents.begin(), arguments.documents.end(),
                  [](const std::string& document) { return document.empty(); })) {
    PrintMessage(kEnterFilenameText);
    return 2;
  }

  const LoadedStopWords stopWords = arguments.stopWords ? LoadStopWordFile(arguments.stopWords)
                                                        : LoadStopWordsBeside(ExecutablePath());
  for (const Message& message : stopWords.messages) PrintMessage(message.text);
  switch (stopWords.outcome) {
    case StopWordsLoad::Loaded:
      break;
    case StopWordsLoad::NotOpened:
      // The list beside the program may be missing; one asked for by name may not.
      if (!arguments.stopWords) break;
      PrintMessage(CannotOpenFileText(arguments.stopWords));
      return 1;
    case StopWordsLoad::OutOfMemory:
      return 1;
  }
  const GameAnalysis analysis(stopWords.words);
  const auto printer = MakePrinter(arguments.format, arguments.documents.size() > 1);
  const unsigned jobs =
      arguments.jobs > 0 ? arguments.jobs : std::max(1u, std::thread::hardware_concurrency());
  return AnalyseAll(analysis, *printer, arguments.documents, jobs);
}
