// resultor-report: writes the game entries of documents to standard output, by default exactly
// the text that the dialog's result box would receive. Messages go to standard error, one line
// each. Exit status: 0 every document analysed, 1 any failed, 2 usage error.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "cli/Arguments.h"
#include "cli/EntryFormat.h"
#include "cli/ExecutablePath.h"
#include "cli/OrderedOutput.h"
#include "context/ContextTextAnalysis.h"
#include "engine/Messages.h"
#include "engine/ResultorEngine.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

class ConsoleOwner : public CResultOwner {
 public:
  void SetResultText(const CString&) override {}
  void ShowMessage(const CString& text, const CString& /*caption*/, MessageIcon /*icon*/) override {
    std::fwrite(text.View().data(), 1, text.View().size(), stderr);
    std::fputc('\n', stderr);
  }
  CString GetModuleFileName() const override { return ExecutablePath(); }
  CString GetApplicationName() const override { return ApplicationNameOf(ExecutablePath()); }
};

// Once this much of a document's output has gathered, it is handed on to be written.
constexpr std::size_t kWriteChunk = 1 << 16;

void AnalyseOne(const CResultorEngine& engine, const EntryFormat& format,
                const std::string& document, std::size_t index, OrderedOutput& output) {
  std::string bytes;
  format.BeginDocument(bytes, document);
  int entries = 0;
  const auto onEntry = [&](const GameEntry& entry) {
    format.Entry(bytes, document, entry);
    ++entries;
    if (bytes.size() >= kWriteChunk) output.Write(index, std::exchange(bytes, std::string()));
  };
  const CString path(document);
  const auto failure = document == "-" ? engine.AnalyseStandardInput(path, onEntry)
                                       : engine.AnalyseDocument(path, onEntry);
  if (failure) {
    // What was not yet written of a failed document is left out, as the dialog shows nothing.
    bytes.clear();
    format.BeginDocument(bytes, document);
  }
  format.EndDocument(bytes, entries, failure.has_value());
  output.Write(index, std::move(bytes));
  output.Finish(index, failure ? std::string(failure->text.View()) : std::string());
}

int AnalyseAll(const CResultorEngine& engine, const EntryFormat& format,
               const std::vector<std::string>& documents, unsigned jobs) {
  const std::size_t threads = std::min<std::size_t>(jobs, documents.size());
  OrderedOutput output(documents.size(), 2 * threads);
  std::string header;
  format.Begin(header);
  if (std::fwrite(header.data(), 1, header.size(), stdout) != header.size()) return 1;
  std::vector<std::thread> workers;
  for (std::size_t i = 0; i < threads; ++i) {
    workers.emplace_back([&] {
      for (std::size_t index; (index = output.Claim()) < documents.size();) {
        try {
          AnalyseOne(engine, format, documents[index], index, output);
        } catch (const std::bad_alloc&) {
          // The engine tells of its own; this is memory running out around it.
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
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (arguments.help) {
    std::fputs(kUsage, stdout);
    std::fputs(kAnalysesHelp, stdout);
    return 0;
  }
  if (arguments.version) {
    std::puts("resultor-report " RESULTOR_VERSION);
    return 0;
  }
  ConsoleOwner owner;
  if (std::any_of(arguments.documents.begin(), arguments.documents.end(),
                  [](const std::string& document) { return document.empty(); })) {
    owner.ShowMessage(kEnterFilenameText, CString(), CResultOwner::MessageIcon::None);
    return 2;
  }

  CResultorEngine engine(owner);
  if (!arguments.stopWords) {
    if (engine.LoadStopWords() == CResultorEngine::StopWordsLoad::OutOfMemory) return 1;
  } else {
    switch (engine.LoadStopWordsFrom(arguments.stopWords)) {
      case CResultorEngine::StopWordsLoad::Loaded:
        break;
      case CResultorEngine::StopWordsLoad::NotOpened:
        owner.ShowMessage(CannotOpenFileText(arguments.stopWords), CString(),
                          CResultOwner::MessageIcon::Error);
        return 1;
      case CResultorEngine::StopWordsLoad::OutOfMemory:
        return 1;
    }
  }
  if (arguments.analysis == "context") {
    auto sides = std::make_shared<SideList>();
    const CString path = SideListBeside(ExecutablePath());
    // A missing list only takes evidence away; a list read in part is told of, and used.
    if (LoadSideList(path, *sides) == SideListLoad::Incomplete) {
      owner.ShowMessage(IncompleteReadText(path), CString(),
                        CResultOwner::MessageIcon::Information);
    }
    engine.SetTextAnalysis(MakeContextAnalysis(std::move(sides)));
  }
  const auto format = MakeEntryFormat(arguments.format, arguments.documents.size() > 1);
  const unsigned jobs =
      arguments.jobs > 0 ? arguments.jobs : std::max(1u, std::thread::hardware_concurrency());
  return AnalyseAll(engine, *format, arguments.documents, jobs);
}
