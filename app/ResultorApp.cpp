#include "app/ResultorApp.h"

#include <QKeyEvent>

#include "app/HelpPage.h"
#include "app/HelpWindow.h"
#include "app/ReportText.h"
#include "app/ResultorDlg.h"
#include "app/StringTable.h"
#include "process/ExecutablePath.h"

CResultorApp::CResultorApp(int& argc, char** argv) : QApplication(argc, argv) {
  RegisterApplicationStrings();
  installEventFilter(this);
}

bool CResultorApp::InitInstance() {
  // The dialogs host no embedded controls, so there is no control container to enable.
  // A file named on the command line, as the desktop entry's %f gives it, is analysed at once.
  const QStringList arguments = QCoreApplication::arguments();
  CResultorDlg dialog(arguments.value(1));
  m_pMainWnd = &dialog;
  dialog.exec();
  m_pMainWnd = nullptr;
  return false;
}

void CResultorApp::OnHelp() {
  // F1 in the help window itself would only stack another one over it.
  if (qobject_cast<CHelpWindow*>(activeModalWidget())) return;
  const QString page = HelpPagePath(FileNameText(ExecutablePath()));
  if (OpenHelpPage(page)) return;
  CHelpWindow help(page, activeModalWidget() ? activeModalWidget() : m_pMainWnd);
  help.exec();
}

// F1 without Shift, Ctrl or Alt raises the Help command in any of the program's dialogs.
bool CResultorApp::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F1 && !(key->modifiers() & ~Qt::KeypadModifier)) {
      OnHelp();
      return true;
    }
  }
  return QApplication::eventFilter(watched, event);
}
