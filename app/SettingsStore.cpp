/*
 * Stores named values in Qt's per-user settings. Each Read and Write opens a fresh QSettings
 * object, reads names as Latin-1 keys and moves values as raw bytes, so a value comes back byte
 * for byte.
 */
#include "app/SettingsStore.h"

#include <QByteArray>
#include <QSettings>
#include <QString>

namespace {

// Made afresh for each use: its status then tells of that use alone.
QSettings UserSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Resultor"),
                   QStringLiteral("Resultor"));
}

QString Key(std::string_view name) {
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

std::optional<CString> CQtSettingsStore::Read(std::string_view name) const {
  const QSettings settings = UserSettings();
  // A settings file that failed to open and a missing key both read as no value.
  if (settings.status() != QSettings::NoError || !settings.contains(Key(name))) return std::nullopt;
  const QByteArray bytes = settings.value(Key(name)).toByteArray();
  return CString(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

bool CQtSettingsStore::Write(std::string_view name, const CString& value) {
  QSettings settings = UserSettings();
  const std::string_view bytes = value.View();
  settings.setValue(Key(name), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  // Syncing before checking the status makes a failed write to disk show in the returned bool.
  settings.sync();
  return settings.status() == QSettings::NoError;
}
