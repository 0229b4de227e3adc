// resultor-report: writes the game entries of documents to standard output, by default exactly
// the text that the dialog's result box would receive. Messages go to standard error, one line
// each. Exit status: 0 every document analysed, 1 any failed, 2 usage error.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "cli/Arguments.h"
#include "cli/ConsoleOutput.h"
#include "cli/DirectOutput.h"
#include "cli/OrderedOutput.h"
#include "cli/ReportStreams.h"
#include "context/Analyses.h"
#include "engine/DocumentAnalysis.h"
#include "engine/Messages.h"
#include "engine/StopWordList.h"
#include "process/ExecutablePath.h"
#include "report/Formats.h"
#include "text/FilePath.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

void PrintMessage(const CString& text) { WriteOutput(stderr, std::string(text.View()) + "\n"); }

// A failure as the command tells it: the message, and after it the system's reason, as grep does.
std::string CommandText(const Message& failure) {
  std::string text(failure.text.View());
  if (!failure.reason.IsEmpty()) text += ": " + std::string(failure.reason.View());
  return text;
}

// Once this much of a document's output has gathered, it is handed on to be written; at most
// kPendingChunks of them wait for a slow reader.
constexpr std::size_t kWriteChunk = 1 << 16;
constexpr std::size_t kPendingChunks = 4;

// Thrown out of the analysis once the output goes nowhere.
struct OutputFailed {};

void AnalyseOne(const DocumentAnalysis& analysis, const GamePrinter& printer,
                const std::string& document, std::size_t index, DocumentOutput& output) {
  std::string bytes;
  printer.BeginDocument(bytes, document);
  int games = 0;
  bool handedOn = false;
  const auto onGame = [&](const GameEntry& game) {
    printer.Game(bytes, document, game);
    ++games;
    if (bytes.size() >= kWriteChunk) {
      if (!output.Write(index, std::exchange(bytes, std::string()))) throw OutputFailed();
      handedOn = true;
      // The next chunk's room at once, so that it is not copied as it grows.
      bytes.reserve(2 * kWriteChunk);
    }
  };
  const CString path(document);
  std::optional<Message> failure;
  try {
    failure = document == "-" ? analysis.AnalyseStandardInput(path, onGame)
                              : analysis.AnalyseDocument(path, onGame, {}, NamedFiles::StreamsToo);
  } catch (const std::bad_alloc&) {
    // Memory ran out around the analysis, in the printing of its games: the chunk being printed
    // goes, which makes room for the message.
    std::string().swap(bytes);
    failure = Message{NotEnoughMemoryText(path), CString(), MessageIcon::Error};
  }
  if (failure) {
    // What was not yet written of a failed document is left out, as the dialog shows nothing;
    // one of which nothing was written leaves no trace, as with head and tail. Where games are
    // out already, a line says that the report is incomplete.
    std::string().swap(bytes);
    if (handedOn) {
      printer.Incomplete(bytes, document);
      printer.EndDocument(bytes, document, games, &*failure);
    }
  } else {
    printer.EndDocument(bytes, document, games, nullptr);
  }
  output.Write(index, std::move(bytes));
  output.Finish(index, failure ? CommandText(*failure) : std::string());
}

void AnalyseGuarded(const DocumentAnalysis& analysis, const GamePrinter& printer,
                    const std::string& document, std::size_t index, DocumentOutput& output) {
  try {
    AnalyseOne(analysis, printer, document, index, output);
  } catch (const std::bad_alloc&) {
    // The analysis tells of its own; this is memory running out around it.
    output.Finish(index, std::string(NotEnoughMemoryText(document.c_str()).View()));
  } catch (const OutputFailed&) {
    output.Finish(index, std::string());  // the failed write is told once, at the end
  }
}

// Up to `count` threads running `work`; fewer when the system lets no more start.
std::vector<std::thread> StartWorkers(std::size_t count, const std::function<void()>& work) {
  std::vector<std::thread> workers;
  try {
    while (workers.size() < count) workers.emplace_back(work);
  } catch (const std::system_error&) {
  } catch (const std::bad_alloc&) {
  }
  return workers;
}

int AnalyseAll(const DocumentAnalysis& analysis, const GamePrinter& printer,
               const std::vector<std::string>& documents, unsigned jobs) {
  ReportStreams streams(stdout, stderr);
  std::string header;
  printer.Begin(header);
  streams.Write(header);
  // More threads than processors would only wait for each other.
  const std::size_t threads = std::min<std::size_t>(
      {jobs, documents.size(), std::max(1u, std::thread::hardware_concurrency())});
  std::vector<std::thread> workers;
  OrderedOutput ordered(documents.size(), 2 * threads, kPendingChunks * kWriteChunk);
  if (threads > 1) {
#ifdef __GLIBC__
    // One arena for all: a thread that cannot reserve its own (64 MiB of address space each)
    // would make every allocation a system call.
    mallopt(M_ARENA_MAX, 1);
#endif
    workers = StartWorkers(threads, [&] {
      for (std::size_t index; (index = ordered.Claim()) < documents.size();) {
        AnalyseGuarded(analysis, printer, documents[index], index, ordered);
      }
    });
  }
  if (workers.empty()) {
    // One job, or no thread could start: the documents one after another on this thread, which
    // under an address-space limit also finds room for its allocations where a new thread may
    // find none for its own malloc arena.
    DirectOutput output(streams);
    for (std::size_t index = 0; index < documents.size() && !streams.Failed(); ++index) {
      AnalyseGuarded(analysis, printer, documents[index], index, output);
    }
    return streams.Finish();
  }
  ordered.WriteAll(streams);
  for (std::thread& worker : workers) worker.join();
  return streams.Finish();
}

int RunReport(int argc, char** argv) {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);  // the report's CR LF must pass unchanged
#endif
  Arguments arguments;
  if (!ParseArguments(argc, argv, arguments)) {
    if (!arguments.refusal.empty()) PrintMessage(arguments.refusal.c_str());
    WriteOutput(stderr, UsageText());
    return 2;
  }
  if (arguments.help || arguments.version) {
    ReportStreams streams(stdout, stderr);
    streams.Write(arguments.help ? UsageText() + AnalysesHelp() + kExplainHelp
                                 : std::string("resultor-report " RESULTOR_VERSION "\n"));
    return streams.Finish();
  }
  if (std::any_of(arguments.documents.begin(), arguments.documents.end(),
                  [](const std::string& document) { return document.empty(); })) {
    PrintMessage(kEnterFilenameText);
    WriteOutput(stderr, UsageText());
    return 2;
  }

  // As cat and grep do, the command reads the pipes and devices it is named: it may wait.
  const LoadedStopWords stopWords =
      arguments.stopWords ? LoadStopWordFile(arguments.stopWords, NamedFiles::StreamsToo)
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
  const RegisteredAnalysis& chosen =
      arguments.analysis.empty() ? Analyses().front() : *FindAnalysis(arguments.analysis);
  const MadeAnalysis analysis = chosen.make({stopWords.words, ExecutablePath(), arguments.explain});
  for (const Message& message : analysis.messages) PrintMessage(message.text);
  if (analysis.outOfMemory || !analysis.analysis) return 1;
  const auto printer =
      MakePrinter(arguments.format, arguments.documents.size() > 1, arguments.explain);
  return AnalyseAll(*analysis.analysis, *printer, arguments.documents,
                    arguments.jobs > 0 ? arguments.jobs : std::thread::hardware_concurrency());
}

}  // namespace

#ifdef _WIN32
// Windows gives the arguments as UTF-16, which spells every name; the code page's bytes would
// lose those it has no character for. They are taken in a path's bytes, UTF-8.
int wmain(int argc, wchar_t** wideArgv) {
  std::vector<std::string> arguments;
  for (int i = 0; i < argc; ++i) {
    arguments.emplace_back(NativePath::BytesOf(wideArgv[i]).View());
  }
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  return RunReport(argc, argv.data());
}
#else
int main(int argc, char** argv) { return RunReport(argc, argv); }
#endif
