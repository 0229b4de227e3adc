// resultor-report: writes the report of one document to standard output, exactly the text
// that the dialog's result box would receive. Messages go to standard error, one line each.
// Exit status: 0 report written, 1 analysis failed, 2 usage error.

#include <cstdio>
#include <cstring>
#include <new>
#include <string_view>

#include "ExecutablePath.h"
#include "Messages.h"
#include "ResultorEngine.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

constexpr char kUsage[] = "usage: resultor-report [--stopwords FILE] DOCUMENT\n";

class ConsoleOwner : public CResultOwner {
 public:
  void SetResultText(const CString& text) override { m_result = text; }
  void ShowMessage(const CString& text, const CString& /*caption*/, MessageIcon /*icon*/) override {
    std::fwrite(text.View().data(), 1, text.View().size(), stderr);
    std::fputc('\n', stderr);
  }
  CString GetModuleFileName() const override { return ExecutablePath(); }
  CString GetApplicationName() const override { return ApplicationNameOf(ExecutablePath()); }

  const CString& Result() const { return m_result; }

 private:
  CString m_result;
};

struct Arguments {
  const char* stopWords = nullptr;
  const char* document = nullptr;
  bool help = false;
};

// False for a usage error.
bool ParseArguments(int argc, char** argv, Arguments& arguments) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
      arguments.help = true;
    } else if (!optionsEnded && argument == "--stopwords") {
      if (++i == argc || arguments.stopWords) return false;
      arguments.stopWords = argv[i];
    } else if (!optionsEnded && argument.starts_with("--stopwords=")) {
      if (arguments.stopWords) return false;
      arguments.stopWords = argv[i] + std::strlen("--stopwords=");
    } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
      return false;
    } else if (arguments.document) {
      return false;
    } else {
      arguments.document = argv[i];
    }
  }
  return arguments.help || arguments.document;
}

// Loads the stop words, analyses the document and writes the report; the exit status.
int Run(const Arguments& arguments, ConsoleOwner& owner) {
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
  if (!engine.ProcessDocument(arguments.document)) return 1;

  const std::string_view report = owner.Result().View();
  if (std::fwrite(report.data(), 1, report.size(), stdout) != report.size() ||
      std::fflush(stdout) != 0) {
    std::fputs("resultor-report: could not write the report\n", stderr);
    return 1;
  }
  return 0;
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
    return 0;
  }
  ConsoleOwner owner;
  if (*arguments.document == '\0') {
    owner.ShowMessage(kEnterFilenameText, CString(), CResultOwner::MessageIcon::None);
    return 2;
  }
  try {
    return Run(arguments, owner);
  } catch (const std::bad_alloc&) {
    // The engine reports its own; this is memory running out around it.
    owner.ShowMessage(NotEnoughMemoryText(arguments.document), CString(),
                      CResultOwner::MessageIcon::Error);
    return 1;
  }
}
