/*
 * Turns report bytes into the text the box shows, and paths into the platform's file-name bytes
 * and back. Decoding follows the report's encoding flag: Windows-1252 goes through its own
 * conversion, and UTF-8 goes through a QStringDecoder.
 */
#include "app/ReportText.h"

#include <QFile>
#include <QStringDecoder>

#include "text/Utf8Text.h"

QString DecodeReportText(const CString& bytes) {
  return QString::fromStdString(ToUtf8(bytes.View()));
}

QString DecodeReportBytes(std::string_view bytes, bool utf8) {
  if (!utf8) return QString::fromStdString(Windows1252ToUtf8(bytes));
  // ConvertInitialBom keeps a BOM at a stretch's start as a character, so a stretch decodes the
  // same wherever it begins and its indexes match those counted over its bytes.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
  return decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

QString ReportRangeText(const CReportBuffer& report, long long start, long long end) {
  std::string bytes = report.Bytes(start, end);
  // The CR of each CR LF goes: the pair is one line break.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // For "a\r\nb" the loop keeps a, \n and b; a lone CR, or a CR at the very end of the range,
    // stays.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    bytes[kept++] = bytes[i];
  }
  bytes.resize(kept);
  return DecodeReportBytes(bytes, report.IsUtf8());
}

CString FileNameBytes(const QString& path) {
  const QByteArray bytes = QFile::encodeName(path);
  return CString(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QString FileNameText(const CString& bytes) {
  const std::string_view view = bytes.View();
  return QFile::decodeName(QByteArray(view.data(), static_cast<qsizetype>(view.size())));
}
