#pragma once

#include <QApplication>

// The application object: runs the main dialog and answers the Help command (F1).
class CResultorApp : public QApplication {
 public:
  CResultorApp(int& argc, char** argv);

  // Runs the main dialog modally; false, because the program ends when the dialog does.
  bool InitInstance();
  // Shows the help page beside the executable in the desktop's viewer, or in the program's
  // own help window when the desktop cannot show it.
  void OnHelp();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* m_pMainWnd = nullptr;
};
