#include "app/ReportText.h"

#include <QFile>

#include "text/Utf8Text.h"

QString DecodeReportText(const CString& bytes) {
  return QString::fromStdString(ToUtf8(bytes.View()));
}

CString FileNameBytes(const QString& path) {
  const QByteArray bytes = QFile::encodeName(path);
  return CString(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QString FileNameText(const CString& bytes) {
  const std::string_view view = bytes.View();
  return QFile::decodeName(QByteArray(view.data(), static_cast<qsizetype>(view.size())));
}
