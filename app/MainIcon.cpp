/*
 * Gathers the application icon's two sizes so that Qt picks the closer one.
 */
#include "app/MainIcon.h"

QIcon LoadMainIcon() {
  QIcon icon;
  icon.addFile(QStringLiteral(":/icons/resultor-32.png"), QSize(32, 32));
  icon.addFile(QStringLiteral(":/icons/resultor-16.png"), QSize(16, 16));
  return icon;
}
