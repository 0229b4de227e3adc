#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

// Dialog templates measure in dialog units of the dialog's font: a horizontal unit is a quarter
// of the font's average letter width, a vertical unit an eighth of its height.
struct DialogBaseUnits {
  int cx = 0;  // average width of A-Z and a-z, in pixels
  int cy = 0;  // character height, in pixels
};

// The font both dialogs ask for; the system substitutes its own sans-serif face for it.
QFont DialogFont();

// The base units of `font`, computed as Windows does for a dialog font.
DialogBaseUnits BaseUnitsOf(const QFont& font);

// Dialog units to pixels, each coordinate rounded on its own.
QRect MapDialogRect(const QRect& units, DialogBaseUnits base);
QSize MapDialogSize(const QSize& units, DialogBaseUnits base);
