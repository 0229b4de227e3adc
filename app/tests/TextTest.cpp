// The dialog's text conversions, its string table and where it finds its help page.

#include <QStringDecoder>
#include <QtTest>
#include <array>
#include <vector>

#include "app/HelpPage.h"
#include "app/ReportText.h"
#include "app/StringTable.h"
#include "dialog/Resource.h"
#include "text/CString.h"
#include "text/Utf8Text.h"

namespace {

// Hands CString a view that carries the array's own length rather than a NUL-terminated pointer,
// so the bytes after the zero in the NUL row stay part of the text.
CString BytesOf(const QByteArray& bytes) {
  return CString(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

class TextTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row pairs raw report bytes with the text the result box must show: text that is valid
  // UTF-8 is shown as UTF-8, and anything else is shown as Windows-1252 as a whole.
  void reportBytesDecodeAsUtf8ElseWindows1252_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ASCII") << QByteArray("Leeds 2-1 Hull") << QStringLiteral("Leeds 2-1 Hull");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("UTF-8") << QByteArray(
                                  "M\xC3\xA1laga 3-1 C\xC3\xA1"
                                  "diz")
                           << QString::fromUtf8("Málaga 3-1 Cádiz");
    QTest::newRow("UTF-8 beyond Latin-1")
        << QByteArray("\xE2\x80\x9CWigan\xE2\x80\x9D 1-0 \xC5\xA0iroki")
        << QString::fromUtf8("“Wigan” 1-0 Široki");
    QTest::newRow("Latin-1 letters") << QByteArray(
                                            "M\xE1laga 3-1 C\xE1"
                                            "diz")
                                     << QString::fromUtf8("Málaga 3-1 Cádiz");
    QTest::newRow("1252 punctuation") << QByteArray("\x93Wigan\x94 1-0 \x8Aunj\x9E \x80\x85")
                                      << QString::fromUtf8("“Wigan” 1-0 Šunjž €…");
    // Windows-1252 leaves these five bytes undefined; they come out as the C1 control characters
    // of the same value rather than being dropped.
    QTest::newRow("undefined 1252 bytes") << QByteArray("\x81\x8D\x8F\x90\x9D")
                                          << QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D");
    // One bad sequence makes the whole text Windows-1252, including the valid pairs.
    QTest::newRow("mixed") << QByteArray("\xC3\xA1 \xE1") << QString::fromUtf8("Ã¡ á");
    // A lead byte with no continuation after it makes the text invalid UTF-8, so 0xC3 is shown as
    // the single Windows-1252 letter Ã.
    QTest::newRow("truncated sequence") << QByteArray("Hull \xC3") << QString::fromUtf8("Hull Ã");
    // Strict UTF-8 refuses this overlong form, so each of the two bytes is shown as its own
    // Windows-1252 character.
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << QString::fromUtf8("À¯");
    QTest::newRow("encoded surrogate")
        << QByteArray("\xED\xA0\x80") << QString::fromUtf8("í\u00A0\u20AC");
    // The explicit length of 10 keeps the NUL and the bytes after it; built from the literal
    // alone, both strings would stop at the zero.
    QTest::newRow("NUL") << QByteArray("Leeds\0 2-1", 10) << QString::fromUtf16(u"Leeds\0 2-1", 10);
    // The byte order mark is taken off and is not shown.
    QTest::newRow("leading byte order mark")
        << QByteArray("\xEF\xBB\xBFLeeds") << QStringLiteral("Leeds");
  }

  void reportBytesDecodeAsUtf8ElseWindows1252() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QCOMPARE(DecodeReportText(BytesOf(bytes)), shown);
  }

  // The result box shows as UTF-8 exactly what Qt's own UTF-8 decoder takes without error:
  // every text of one or two bytes, and longer texts whose first two bytes take every value
  // that can start a sequence, followed by bytes at each edge of the continuation range.
  void utf8IsWhatQtsDecoderAccepts() {
    // The corpus is every text of one or two bytes (256 + 65,536 = 65,792), followed by the 64
    // lead bytes from 0xC0 up. Each of those is taken with each of 256 second bytes and 6 third
    // bytes, and then with no fourth byte or one of 6 fourth bytes: 64 × 256 × 6 × 7 = 688,128
    // more texts.
    std::vector<QByteArray> texts;
    for (int first = 0; first < 256; ++first) {
      texts.push_back(QByteArray(1, char(first)));
      for (int second = 0; second < 256; ++second) {
        texts.push_back(QByteArray{} + char(first) + char(second));
      }
    }
    // These are the bounds of ASCII and of the continuation range 0x80–0xBF, together with bytes
    // just beyond that range.
    const std::array edges = {0x00, 0x7F, 0x80, 0xBF, 0xC0, 0xFF};
    for (int first = 0xC0; first <= 0xFF; ++first) {
      for (int second = 0; second < 256; ++second) {
        for (int third : edges) {
          const QByteArray start = QByteArray{} + char(first) + char(second) + char(third);
          texts.push_back(start);
          for (int fourth : edges) texts.push_back(start + char(fourth));
        }
      }
    }
    for (const QByteArray& text : texts) {
      // A fresh decoder for each text means hasError reports only on that text.
      QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
      const QString decoded = utf8(text);
      // Where Qt finds an error, the expected text is the Windows-1252 conversion of the same
      // bytes.
      const QString expected =
          utf8.hasError() ? QString::fromStdString(Windows1252ToUtf8(text.toStdString())) : decoded;
      // On failure, the message shows the offending bytes in hex.
      QVERIFY2(DecodeReportText(BytesOf(text)) == expected, text.toHex(' ').constData());
    }
  }

  void pathsBecomeFileNameBytes() {
    const QString path = QString::fromUtf8("/tmp/Málaga résumé.txt");
    const CString bytes = FileNameBytes(path);
    // The bytes must match the file name encoding that Qt itself uses, and FileNameText must turn
    // them back into the same path.
    QCOMPARE(QByteArray(bytes.GetString()), QFile::encodeName(path));
    QCOMPARE(FileNameText(bytes), path);
  }

  // The first check relies on no earlier slot in this run having registered the table. A failed
  // load, before registration or for the unknown id 999, also empties the target.
  void loadStringReadsTheRegisteredTable() {
    CString text = "old";
    QVERIFY(!LoadString(text, IDS_ABOUT_ITEM));  // nothing registered yet
    QVERIFY(text.IsEmpty());
    RegisterApplicationStrings();
    QVERIFY(LoadString(text, IDS_ABOUT_ITEM));
    QCOMPARE(QByteArray(text.GetString()), QByteArray("&About Resultor..."));
    text = "old";
    QVERIFY(!LoadString(text, 999));
    QVERIFY(text.IsEmpty());
  }

  void helpPageLiesBesideExecutable_data() {
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("page");
    // Only the last extension is replaced, or one is added when there is none, so
    // "resultor.v2.exe" becomes "resultor.v2.html".
    QTest::newRow("no extension") << "/usr/bin/resultor"
                                  << "/usr/bin/resultor.html";
    QTest::newRow("space in folder") << "/opt/Result Tools/resultor.exe"
                                     << "/opt/Result Tools/resultor.html";
    QTest::newRow("dot in name") << "/home/me/build/bin/resultor.v2.exe"
                                 << "/home/me/build/bin/resultor.v2.html";
  }

  void helpPageLiesBesideExecutable() {
    QFETCH(QString, executable);
    QFETCH(QString, page);
    // The expected page uses native separators, so on Windows its slashes become backslashes.
    QCOMPARE(HelpPagePath(executable), QDir::toNativeSeparators(page));
  }

  void missingHelpPageIsNotOpened() {
    QTemporaryDir dir;
    // OpenHelpPage refuses both a file that does not exist and a path that names a folder.
    QVERIFY(!OpenHelpPage(dir.filePath("resultor.html")));
    QVERIFY(!OpenHelpPage(dir.path()));  // a folder is no page
  }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TextTest)
#include "TextTest.moc"
