// Where the controls of both dialogs lie, in dialog units of the font in use, and whether
// their texts fit.

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <array>
#include <memory>

#include "app/AboutDlg.h"
#include "app/DialogUnits.h"
#include "app/ResultorDlg.h"
#include "app/StringTable.h"
#include "dialog/DialogLayout.h"

namespace {

// A control by its object name, or by its text when it has no id.
QWidget* FindControl(QWidget& dialog, const QString& name) {
  // The object name is tried first, then label texts, then button texts; the first match wins, and
  // nullptr comes back when nothing matches.
  if (auto* widget = dialog.findChild<QWidget*>(name)) return widget;
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    if (label->text() == name) return label;
  }
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->text() == name) return button;
  }
  return nullptr;
}

// Any name other than "about" gives the main dialog.
std::unique_ptr<QDialog> MakeDialog(const QString& which) {
  if (which == "about") return std::make_unique<CAboutDlg>();
  return std::make_unique<CResultorDlg>();
}

struct ControlText {
  const char* dialog;
  const char* text;
};

// Every text that the two dialogs show must appear here exactly once, since everyTextIsChecked
// compares this list with the texts found in the dialogs.
constexpr std::array kTexts = {
    ControlText{"main", BROWSE_BUTTON_TEXT},     ControlText{"main", DOCUMENT_LABEL_TEXT},
    ControlText{"main", GET_RESULT_BUTTON_TEXT}, ControlText{"about", ABOUT_VERSION_TEXT},
    ControlText{"about", ABOUT_COPYRIGHT_TEXT},  ControlText{"about", ABOUT_OK_TEXT},
};

// Room a style keeps beside a push button's text for its frame.
constexpr int kButtonFrame = 4;

}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  // The dialogs take their texts from the string table, so it must be filled before any of them is
  // built.
  void initTestCase() { RegisterApplicationStrings(); }

  // Each coordinate is mapped on its own and rounded, with halves going up. In the first row
  // 44*6/4=66, 7*13/8=11.375 gives 11, 166*6/4=249 and 14*13/8=22.75 gives 23. In the third row
  // 286*7/4=500.5 gives 501 and 4*13/8=6.5 gives 7.
  void dialogUnitsRoundEachCoordinate_data() {
    QTest::addColumn<int>("cx");
    QTest::addColumn<int>("cy");
    QTest::addColumn<QRect>("units");
    QTest::addColumn<QRect>("pixels");
    // 6 x 13 are the base units of the original font at 96 dpi.
    QTest::newRow("path box at 96 dpi")
        << 6 << 13 << QRect(44, 7, 166, 14) << QRect(66, 11, 249, 23);
    QTest::newRow("result box, 84.5 rounds up")
        << 6 << 13 << QRect(7, 52, 272, 141) << QRect(11, 85, 408, 229);
    QTest::newRow("500.5 and 6.5 round up")
        << 7 << 13 << QRect(286, 200, 31, 4) << QRect(501, 325, 54, 7);
    QTest::newRow("larger units") << 8 << 16 << QRect(1, 1, 3, 3) << QRect(2, 2, 6, 6);
    QTest::newRow("1.25 down, 1.5 up") << 5 << 12 << QRect(1, 1, 1, 1) << QRect(1, 2, 1, 2);
  }

  void dialogUnitsRoundEachCoordinate() {
    QFETCH(int, cx);
    QFETCH(int, cy);
    QFETCH(QRect, units);
    QFETCH(QRect, pixels);
    QCOMPARE(MapDialogRect(units, DialogBaseUnits{cx, cy}), pixels);
  }

  void dialogsAskForTheEightPointFont_data() {
    QTest::addColumn<QString>("dialog");
    QTest::newRow("main") << "main";
    QTest::newRow("about") << "about";
  }

  // The family and point size are what the dialog asks for; QFontInfo checks that the face
  // actually resolved keeps 8 points.
  void dialogsAskForTheEightPointFont() {
    QFETCH(QString, dialog);
    const QFont font = MakeDialog(dialog)->font();
    QCOMPARE(font.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(font.styleHint(), QFont::SansSerif);
    QCOMPARE(font.pointSize(), 8);
    QCOMPARE(QFontInfo(font).pointSize(), 8);  // whatever face stands in
  }

  void mainDialogInDialogUnits() {
    CResultorDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Taken from the dialog's own font after showing, and required positive so that the size
    // compared below cannot come out as zero.
    const DialogBaseUnits base = BaseUnitsOf(dialog.font());
    QVERIFY(base.cx > 0 && base.cy > 0);
    QCOMPARE(dialog.windowTitle(), QStringLiteral(MAIN_DIALOG_CAPTION));
    QCOMPARE(dialog.size(), MapDialogSize(QSize(MAIN_DIALOG_SIZE), base));
  }

  void aboutBoxInDialogUnits() {
    CAboutDlg about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.windowTitle(), QStringLiteral(ABOUT_DIALOG_CAPTION));
    const DialogBaseUnits base = BaseUnitsOf(about.font());
    QCOMPARE(about.size(), MapDialogSize(QSize(ABOUT_DIALOG_SIZE), base));
    // The icon keeps its own 32 x 32 size at the template's position.
    QLabel* icon = nullptr;
    // The icon is the last label that carries a pixmap.
    for (QLabel* label : about.findChildren<QLabel*>()) {
      if (!label->pixmap().isNull()) icon = label;
    }
    QVERIFY(icon);
    // Only the top-left corner is mapped from dialog units; the size stays 32 by 32 pixels.
    QCOMPARE(icon->geometry(),
             QRect(MapDialogRect(QRect(ABOUT_ICON_PLACE), base).topLeft(), QSize(32, 32)));
  }

  void controlsInDialogUnits_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("control");  // object name, or the text of a control without id
    QTest::addColumn<QRect>("units");
    // Rows are named "dialog: control", and a control without an object name is given by its text.
    const auto row = [](const char* dialog, const char* control, QRect units) {
      QTest::addRow("%s: %s", dialog, control) << dialog << control << units;
    };
    row("main", "IDC_DOCUMENT_EDIT", QRect(DOCUMENT_EDIT_PLACE));
    row("main", "IDC_BROWSE_BUTTON", QRect(BROWSE_BUTTON_PLACE));
    row("main", DOCUMENT_LABEL_TEXT, QRect(DOCUMENT_LABEL_PLACE));
    row("main", "IDC_GET_RESULT_BUTTON", QRect(GET_RESULT_BUTTON_PLACE));
    row("main", "IDC_RESULT_EDIT", QRect(RESULT_EDIT_PLACE));
    row("about", ABOUT_VERSION_TEXT, QRect(ABOUT_VERSION_PLACE));
    row("about", ABOUT_COPYRIGHT_TEXT, QRect(ABOUT_COPYRIGHT_PLACE));
    row("about", "IDOK", QRect(ABOUT_OK_PLACE));
  }

  void controlsInDialogUnits() {
    QFETCH(QString, dialog);
    QFETCH(QString, control);
    QFETCH(QRect, units);
    const std::unique_ptr<QDialog> shown = MakeDialog(dialog);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    QWidget* widget = FindControl(*shown, control);
    QVERIFY(widget);
    // Base units come from the shown dialog's font, the same font the layout used.
    QCOMPARE(widget->geometry(), MapDialogRect(units, BaseUnitsOf(shown->font())));
  }

  // Nothing is clipped: every text fits its control in the font in use, and no text carries
  // a mnemonic.
  void textFitsItsControl_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("text");
    for (const ControlText& control : kTexts) {
      QTest::addRow("%s: %s", control.dialog, control.text) << control.dialog << control.text;
    }
  }

  // The dialog is not shown here; only the widths and heights that its controls were given are
  // compared.
  void textFitsItsControl() {
    QFETCH(QString, dialog);
    QFETCH(QString, text);
    const std::unique_ptr<QDialog> shown = MakeDialog(dialog);
    QWidget* control = FindControl(*shown, text);
    QVERIFY(control);
    int room = control->width();
    // A button loses the frame on both sides, so a button 100 pixels wide leaves 92 for its text.
    if (qobject_cast<QPushButton*>(control)) room -= 2 * kButtonFrame;
    const QFontMetrics metrics(control->font());
    QVERIFY2(metrics.horizontalAdvance(text) <= room,
             qPrintable(QString("%1 > %2").arg(metrics.horizontalAdvance(text)).arg(room)));
    // Only the height of a single line is checked against the control.
    QVERIFY(metrics.height() <= control->height());
    QVERIFY(!text.contains('&'));
  }

  // The texts checked above are all the texts that the two dialogs show.
  void everyTextIsChecked() {
    // The texts of all labels and buttons of both dialogs; sorting both lists makes the order
    // irrelevant, while a text shown twice still has to be listed twice.
    QStringList shown;
    QStringList checked;
    for (const char* which : {"main", "about"}) {
      const std::unique_ptr<QDialog> dialog = MakeDialog(which);
      for (QLabel* label : dialog->findChildren<QLabel*>()) shown << label->text();
      for (QPushButton* button : dialog->findChildren<QPushButton*>()) shown << button->text();
    }
    // Labels without text, such as the icon's, are not counted.
    shown.removeAll(QString());
    for (const ControlText& control : kTexts) checked << control.text;
    shown.sort();
    checked.sort();
    QCOMPARE(shown, checked);
  }

  void onlyTheAboutBoxHasADefaultButton() {
    CResultorDlg main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // Every push button of the main dialog is checked, and the button's text names the one that
    // fails.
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
