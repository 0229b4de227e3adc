// resultor: the dialog program. Its one argument, when given, is a document to analyse at once;
// its exit status is always 0 once the dialog has run, and 1 when there is no display to run it
// on or no platform plugin to reach it with.

#include <QRegularExpression>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/ResultorApp.h"

namespace {

constexpr char kNoDisplay[] = "resultor: no display found; set DISPLAY or run under xvfb-run\n";
// Debian's package of the platform plugins, which Qt's GUI library only recommends.
constexpr char kPluginPackage[] = " (on Debian they are in the package qt6-qpa-plugins)\n";

// Without this check the toolkit aborts with several lines about platform plugins.
bool HasDisplay() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
  return true;
#endif
}

// While the application object connects to the display, the toolkit's messages are held back.
// A display that does not answer (or a platform that does not exist) ends in a fatal message,
// after which the toolkit would abort: the program says so in one line and exits instead.
// Otherwise the held messages go out as they would have.
class DisplayConnectionGuard {
 public:
  DisplayConnectionGuard() { s_previous = qInstallMessageHandler(&Hold); }
  ~DisplayConnectionGuard() {
    qInstallMessageHandler(s_previous);
    for (const Held& message : s_held) {
      const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
      s_previous(message.type, context, message.text);
    }
    s_held.clear();
  }
  DisplayConnectionGuard(const DisplayConnectionGuard&) = delete;
  DisplayConnectionGuard& operator=(const DisplayConnectionGuard&) = delete;

 private:
  struct Held {
    QtMsgType type;
    std::string category;
    QString text;
  };

  static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
      std::fputs(WhyNotStarted().c_str(), stderr);
      std::_Exit(1);
    }
    s_held.push_back({type, context.category ? context.category : "", text});
  }

  // A display that does not answer is told by its platform plugin, which then fails to load;
  // a plugin that is missing, or cannot load for a library it lacks, is told only as that.
  static std::string WhyNotStarted() {
    std::string plugin;
    for (const Held& message : s_held) {
      if (message.category.starts_with("qt.qpa.") && message.category != "qt.qpa.plugin" &&
          message.text.contains(QLatin1String("display"), Qt::CaseInsensitive)) {
        return kNoDisplay;
      }
      static const QRegularExpression named(QStringLiteral("Qt platform plugin \"([^\"]*)\""));
      const QRegularExpressionMatch match = named.match(message.text);
      if (match.hasMatch()) plugin = match.captured(1).toStdString();
    }
    if (plugin.empty()) return kNoDisplay;
    return "resultor: the Qt platform plugin \"" + plugin + "\" could not be loaded" +
           kPluginPackage;
  }

  static inline QtMessageHandler s_previous = nullptr;
  static inline std::vector<Held> s_held;
};

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay()) {
    std::fputs(kNoDisplay, stderr);
    return 1;
  }
  std::unique_ptr<CResultorApp> app;
  {
    const DisplayConnectionGuard guard;
    app = std::make_unique<CResultorApp>(argc, argv);
  }
  app->InitInstance();
  return 0;
}
