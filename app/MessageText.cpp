/*
 * Splitting at single spaces keeps empty words from repeated spaces, so the join gives them back
 * unchanged and only over-wide words change.
 */
#include "app/MessageText.h"

#include <QStringList>

QString FitMessageToWidth(const QString& text, const QFontMetrics& metrics, int width) {
  QStringList words = text.split(QLatin1Char(' '));
  for (QString& word : words) {
    if (metrics.horizontalAdvance(word) > width) {
      word = metrics.elidedText(word, Qt::ElideMiddle, width);
    }
  }
  return words.join(QLatin1Char(' '));
}
