// The dialog's text conversions, its string table and where it finds its help page.

#include <QtTest>
#include <array>

#include "CString.h"
#include "HelpPage.h"
#include "ReportText.h"
#include "Resource.h"
#include "StringTable.h"

class TextTest : public QObject {
  Q_OBJECT

 private slots:
  void reportBytesDecodeAsUtf8ElseWindows1252() {
    struct Case {
      const char* name;
      CString bytes;
      QString shown;
    };
    const std::array cases = {
        Case{"ASCII", "Leeds 2-1 Hull", QStringLiteral("Leeds 2-1 Hull")},
        Case{"empty", "", QString()},
        Case{"UTF-8",
             "M\xC3\xA1laga 3-1 C\xC3\xA1"
             "diz",
             QString::fromUtf8("Málaga 3-1 Cádiz")},
        Case{"UTF-8 beyond Latin-1", "\xE2\x80\x9CWigan\xE2\x80\x9D 1-0 \xC5\xA0iroki",
             QString::fromUtf8("“Wigan” 1-0 Široki")},
        Case{"Latin-1 letters",
             "M\xE1laga 3-1 C\xE1"
             "diz",
             QString::fromUtf8("Málaga 3-1 Cádiz")},
        Case{"1252 punctuation", "\x93Wigan\x94 1-0 \x8Aunj\x9E \x80\x85",
             QString::fromUtf8("“Wigan” 1-0 Šunjž €…")},
        Case{"undefined 1252 bytes", "\x81\x8D\x8F\x90\x9D",
             QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D")},
        // One bad sequence makes the whole text Windows-1252, including the valid pairs.
        Case{"mixed", "\xC3\xA1 \xE1", QString::fromUtf8("Ã¡ á")},
        Case{"truncated sequence", "Hull \xC3", QString::fromUtf8("Hull Ã")},
        Case{"overlong slash", "\xC0\xAF", QString::fromUtf8("À¯")},
        Case{"encoded surrogate", "\xED\xA0\x80", QString::fromUtf8("í\u00A0\u20AC")},
    };
    for (const Case& c : cases) {
      const QString shown = DecodeReportText(c.bytes);
      QVERIFY2(shown == c.shown, qPrintable(QString("%1: %2").arg(c.name, shown)));
    }
  }

  void pathsBecomeFileNameBytes() {
    const QString path = QString::fromUtf8("/tmp/Málaga résumé.txt");
    const CString bytes = FileNameBytes(path);
    QCOMPARE(QByteArray(bytes.GetString()), QFile::encodeName(path));
    QCOMPARE(FileNameText(bytes), path);
  }

  void loadStringReadsTheRegisteredTable() {
    CString text = "old";
    QVERIFY(!text.LoadString(IDS_ABOUT_ITEM));  // nothing registered yet
    QVERIFY(text.IsEmpty());
    RegisterApplicationStrings();
    QVERIFY(text.LoadString(IDS_ABOUT_ITEM));
    QCOMPARE(QByteArray(text.GetString()), QByteArray("&About Resultor..."));
    text = "old";
    QVERIFY(!text.LoadString(999));
    QVERIFY(text.IsEmpty());
  }

  void helpPageLiesBesideExecutable() {
    struct Case {
      const char* executable;
      const char* page;
    };
    const std::array cases = {
        Case{"/usr/bin/resultor", "/usr/bin/resultor.html"},
        Case{"/opt/Result Tools/resultor.exe", "/opt/Result Tools/resultor.html"},
        Case{"/home/me/build/bin/resultor.v2.exe", "/home/me/build/bin/resultor.v2.html"},
    };
    for (const Case& c : cases) {
      QVERIFY2(HelpPagePath(c.executable) == QDir::toNativeSeparators(c.page), c.executable);
    }
  }

  void missingHelpPageIsNotOpened() {
    QTemporaryDir dir;
    QVERIFY(!OpenHelpPage(dir.filePath("resultor.html")));
    QVERIFY(!OpenHelpPage(dir.path()));  // a folder is no page
  }
};

QTEST_MAIN(TextTest)
#include "TextTest.moc"
