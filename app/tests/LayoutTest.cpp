// Where the controls of both dialogs lie, in dialog units of the font in use, and whether
// their texts fit.

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <array>

#include "AboutDlg.h"
#include "DialogUnits.h"
#include "ResultorDlg.h"
#include "StringTable.h"

namespace {

struct Placement {
  const char* name;  // object name, or the text of a control that has no id
  QRect units;
};

QWidget* FindControl(QWidget& dialog, const char* name) {
  if (auto* widget = dialog.findChild<QWidget*>(QString::fromLatin1(name))) return widget;
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    if (label->text() == QString::fromLatin1(name)) return label;
  }
  return nullptr;
}

// Room a style keeps beside a push button's text for its frame.
constexpr int kButtonFrame = 4;

}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { RegisterApplicationStrings(); }

  void dialogUnitsRoundEachCoordinate() {
    struct Case {
      DialogBaseUnits base;
      QRect units;
      QRect pixels;
    };
    const std::array cases = {
        // The base units of the original font at 96 dpi.
        Case{{6, 13}, QRect(44, 7, 166, 14), QRect(66, 11, 249, 23)},
        Case{{6, 13}, QRect(7, 52, 272, 141), QRect(11, 85, 408, 229)},  // 84.5 rounds up
        Case{{7, 13}, QRect(286, 200, 31, 4), QRect(501, 325, 54, 7)},   // 500.5 and 6.5 up
        Case{{8, 16}, QRect(1, 1, 3, 3), QRect(2, 2, 6, 6)},
        Case{{5, 12}, QRect(1, 1, 1, 1), QRect(1, 2, 1, 2)},  // 1.25 down, 1.5 up
    };
    for (const Case& c : cases) {
      const QRect got = MapDialogRect(c.units, c.base);
      QVERIFY2(got == c.pixels, qPrintable(QString("%1x%2: got %3,%4 %5x%6")
                                               .arg(c.base.cx)
                                               .arg(c.base.cy)
                                               .arg(got.x())
                                               .arg(got.y())
                                               .arg(got.width())
                                               .arg(got.height())));
    }
  }

  void dialogsAskForTheEightPointFont() {
    CResultorDlg main;
    CAboutDlg about;
    for (QWidget* dialog : {static_cast<QWidget*>(&main), static_cast<QWidget*>(&about)}) {
      QCOMPARE(dialog->font().family(), QStringLiteral("MS Sans Serif"));
      QCOMPARE(dialog->font().styleHint(), QFont::SansSerif);
      QCOMPARE(dialog->font().pointSize(), 8);
      QCOMPARE(QFontInfo(dialog->font()).pointSize(), 8);  // whatever face stands in
    }
  }

  void mainDialogInDialogUnits() {
    CResultorDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const DialogBaseUnits base = BaseUnitsOf(dialog.font());
    QVERIFY(base.cx > 0 && base.cy > 0);
    QCOMPARE(dialog.size(), MapDialogSize(QSize(286, 200), base));
    const std::array controls = {
        Placement{"IDC_DOCUMENT_EDIT", QRect(44, 7, 166, 14)},
        Placement{"IDC_BROWSE_BUTTON", QRect(220, 7, 50, 14)},
        Placement{"Document:", QRect(7, 10, 36, 8)},
        Placement{"IDC_GET_RESULT_BUTTON", QRect(31, 30, 210, 14)},
        Placement{"IDC_RESULT_EDIT", QRect(7, 52, 272, 141)},
    };
    for (const Placement& control : controls) {
      QWidget* widget = FindControl(dialog, control.name);
      QVERIFY2(widget, control.name);
      QVERIFY2(widget->geometry() == MapDialogRect(control.units, base), control.name);
    }
  }

  void aboutBoxInDialogUnits() {
    CAboutDlg about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.windowTitle(), QStringLiteral("About Resultor"));
    const DialogBaseUnits base = BaseUnitsOf(about.font());
    QCOMPARE(about.size(), MapDialogSize(QSize(235, 55), base));
    const std::array controls = {
        Placement{"Resultor Version 1.0", QRect(40, 10, 119, 8)},
        Placement{"IDOK", QRect(178, 7, 50, 14)},
    };
    for (const Placement& control : controls) {
      QWidget* widget = FindControl(about, control.name);
      QVERIFY2(widget, control.name);
      QVERIFY2(widget->geometry() == MapDialogRect(control.units, base), control.name);
    }
    // The icon keeps its own 32 x 32 size at the template's position.
    QLabel* icon = nullptr;
    for (QLabel* label : about.findChildren<QLabel*>()) {
      if (!label->pixmap().isNull()) icon = label;
    }
    QVERIFY(icon);
    QCOMPARE(icon->geometry(),
             QRect(MapDialogRect(QRect(11, 17, 20, 20), base).topLeft(), QSize(32, 32)));
  }

  // Nothing is clipped: every text fits its control in the font in use, and no text carries
  // a mnemonic.
  void textsFitTheirControls() {
    CResultorDlg main;
    CAboutDlg about;
    QList<QWidget*> controls;
    for (QDialog* dialog : {static_cast<QDialog*>(&main), static_cast<QDialog*>(&about)}) {
      for (QLabel* label : dialog->findChildren<QLabel*>()) controls << label;
      for (QPushButton* button : dialog->findChildren<QPushButton*>()) controls << button;
    }
    QStringList texts;
    for (QWidget* control : controls) {
      QString text;
      int room = control->width();
      if (auto* label = qobject_cast<QLabel*>(control)) {
        text = label->text();
      } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        text = button->text();
        room -= 2 * kButtonFrame;
      }
      if (text.isEmpty()) continue;
      texts << text;
      const QFontMetrics metrics(control->font());
      QVERIFY2(metrics.horizontalAdvance(text) <= room, qPrintable(text));
      QVERIFY2(metrics.height() <= control->height(), qPrintable(text));
      QVERIFY2(!text.contains('&'), qPrintable(text));
    }
    texts.sort();
    QCOMPARE(texts, QStringList({"Browse", "Copyright (C) 2026", "Document:", "Get the result!",
                                 "OK", "Resultor Version 1.0"}));
  }

  void onlyTheAboutBoxHasADefaultButton() {
    CResultorDlg main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    for (QPushButton* button : main.findChildren<QPushButton*>()) {
      QVERIFY2(!button->isDefault(), qPrintable(button->text()));
    }
    CAboutDlg about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(about.findChild<QPushButton*>(QStringLiteral("IDOK"))->isDefault());
  }
};

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
