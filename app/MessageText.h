#pragma once

#include <QFontMetrics>
#include <QString>

// A message's text with every word that is wider than `width` (a long path, mostly) elided in
// its middle, so that the message box wraps it at its spaces and stays within the screen. The
// start of such a word and its end, a path's file name, stay.
QString FitMessageToWidth(const QString& text, const QFontMetrics& metrics, int width);
