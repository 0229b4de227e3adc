#include "ReportText.h"

#include <QFile>
#include <QStringDecoder>
#include <array>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F. The five bytes that code page leaves
// undefined decode to the C1 controls of the same value, as Windows itself decodes them.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

QString DecodeCp1252(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (const char byte : bytes) {
    const auto value = static_cast<unsigned char>(byte);
    text += (value >= 0x80 && value <= 0x9F) ? QChar(kCp1252High[value - 0x80]) : QChar(value);
  }
  return text;
}

}  // namespace

QString DecodeReportText(const CString& bytes) {
  const std::string_view view = bytes.View();
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8(QByteArrayView(view.data(), static_cast<qsizetype>(view.size())));
  return utf8.hasError() ? DecodeCp1252(view) : text;
}

CString FileNameBytes(const QString& path) {
  const QByteArray bytes = QFile::encodeName(path);
  return CString(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QString FileNameText(const CString& bytes) {
  const std::string_view view = bytes.View();
  return QFile::decodeName(QByteArray(view.data(), static_cast<qsizetype>(view.size())));
}
