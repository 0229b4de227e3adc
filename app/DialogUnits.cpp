#include "app/DialogUnits.h"

#include <QFontMetrics>

namespace {

// a * b / c rounded half away from zero, the rounding the dialog manager uses.
int MulDiv(int a, int b, int c) {
  const long long product = static_cast<long long>(a) * b;
  const long long half = c / 2;
  return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

QFont DialogFont() {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSize(8);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

DialogBaseUnits BaseUnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // The width of 26 letters is halved with rounding: the average of all 52 to the nearest pixel.
  return {(letters / 26 + 1) / 2, metrics.height()};
}

QRect MapDialogRect(const QRect& units, DialogBaseUnits base) {
  return {MulDiv(units.x(), base.cx, 4), MulDiv(units.y(), base.cy, 8),
          MulDiv(units.width(), base.cx, 4), MulDiv(units.height(), base.cy, 8)};
}

QSize MapDialogSize(const QSize& units, DialogBaseUnits base) {
  return MapDialogRect(QRect(QPoint(0, 0), units), base).size();
}
