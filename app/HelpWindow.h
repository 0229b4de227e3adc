#pragma once

#include <QDialog>

// The help page in a window of the program's own, for desktops that cannot show it. Escape
// and the close box end it.
class CHelpWindow : public QDialog {
  Q_OBJECT

 public:
  // Shows `page` when it can be read, otherwise the copy of the page built into the program.
  explicit CHelpWindow(const QString& page, QWidget* parent = nullptr);
};
