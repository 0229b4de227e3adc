/*
 * Finds the help page beside the executable and hands it to the desktop, taking the folder through
 * the platform's file-name bytes.
 */
#include "app/HelpPage.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "app/ReportText.h"
#include "text/FilePath.h"

QString HelpPagePath(const QString& executable) {
  const QString folder = FileNameText(FolderOf(FileNameBytes(executable)));
  return QDir::toNativeSeparators(folder + QFileInfo(executable).completeBaseName() + ".html");
}

bool OpenHelpPage(const QString& path) {
  // The isFile test runs first, so a missing page gives false without asking the desktop.
  return QFileInfo(path).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
