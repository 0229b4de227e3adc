/*
 * Builds the About box by hand from its dialog template: each control's place is given in dialog
 * units and mapped to pixels with the base units of the dialog font. The box therefore keeps the
 * template's proportions in whatever face the system puts in for the font. The font has to be set
 * before BaseUnitsOf reads font(), because the fixed size and every control's geometry come from
 * those units. OK is the default button and accepts the dialog.
 */
#include "app/AboutDlg.h"

#include <QLabel>
#include <QPushButton>

#include "app/DialogUnits.h"
#include "app/MainIcon.h"
#include "dialog/DialogLayout.h"
#include "dialog/Resource.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("IDD_ABOUT_DIALOG"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(QString::fromLatin1(ABOUT_DIALOG_CAPTION));
  setFont(DialogFont());
  const DialogBaseUnits base = BaseUnitsOf(font());
  setFixedSize(MapDialogSize(QSize(ABOUT_DIALOG_SIZE), base));

  // The icon control takes the icon's own size, whatever its template size says.
  auto* icon = new QLabel(this);
  // Drawn at 32 x 32 pixels, the larger of LoadMainIcon's two images.
  icon->setPixmap(LoadMainIcon().pixmap(32, 32));
  icon->setGeometry(QRect(MapDialogRect(QRect(ABOUT_ICON_PLACE), base).topLeft(), QSize(32, 32)));

  // Plain text, so that an "&" shows as it is.
  auto* version = new QLabel(QString::fromLatin1(ABOUT_VERSION_TEXT), this);
  version->setTextFormat(Qt::PlainText);
  version->setGeometry(MapDialogRect(QRect(ABOUT_VERSION_PLACE), base));

  auto* copyright = new QLabel(QString::fromLatin1(ABOUT_COPYRIGHT_TEXT), this);
  copyright->setTextFormat(Qt::PlainText);
  copyright->setGeometry(MapDialogRect(QRect(ABOUT_COPYRIGHT_PLACE), base));

  auto* ok = new QPushButton(QString::fromLatin1(ABOUT_OK_TEXT), this);
  ok->setObjectName(QStringLiteral("IDOK"));
  ok->setDefault(true);
  ok->setGeometry(MapDialogRect(QRect(ABOUT_OK_PLACE), base));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
