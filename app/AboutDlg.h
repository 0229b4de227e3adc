#pragma once

#include <QDialog>

// The About box, template IDD_ABOUT_DIALOG: icon, version, copyright and a default OK button.
class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
};
