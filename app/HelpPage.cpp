#include "app/HelpPage.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

QString HelpPagePath(const QString& executable) {
  const QFileInfo file(executable);
  return QDir::toNativeSeparators(file.dir().filePath(file.completeBaseName() + ".html"));
}

bool OpenHelpPage(const QString& path) {
  return QFileInfo(path).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
