#include "app/AboutDlg.h"

#include <QLabel>
#include <QPushButton>

#include "app/DialogUnits.h"
#include "app/MainIcon.h"
#include "app/Resource.h"

namespace {

constexpr char kCaption[] = "About Resultor";
constexpr char kVersion[] = "Resultor Version 1.0";
constexpr char kCopyright[] = "Copyright (C) 2026";
constexpr QSize kDialogSize(235, 55);

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("IDD_ABOUT_DIALOG"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(QString::fromLatin1(kCaption));
  setFont(DialogFont());
  const DialogBaseUnits base = BaseUnitsOf(font());
  setFixedSize(MapDialogSize(kDialogSize, base));

  // The icon control takes the icon's own size, whatever its template size says.
  auto* icon = new QLabel(this);
  icon->setPixmap(LoadMainIcon().pixmap(32, 32));
  icon->setGeometry(QRect(MapDialogRect(QRect(11, 17, 20, 20), base).topLeft(), QSize(32, 32)));

  // Plain text, so that an "&" shows as it is.
  auto* version = new QLabel(QString::fromLatin1(kVersion), this);
  version->setTextFormat(Qt::PlainText);
  version->setGeometry(MapDialogRect(QRect(40, 10, 119, 8), base));

  auto* copyright = new QLabel(QString::fromLatin1(kCopyright), this);
  copyright->setTextFormat(Qt::PlainText);
  copyright->setGeometry(MapDialogRect(QRect(40, 25, 119, 8), base));

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("IDOK"));
  ok->setDefault(true);
  ok->setGeometry(MapDialogRect(QRect(178, 7, 50, 14), base));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
