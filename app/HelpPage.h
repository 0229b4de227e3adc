#pragma once

#include <QString>

// The help page of an executable: beside it, under its name with the extension ".html".
QString HelpPagePath(const QString& executable);

// Opens the page in the desktop's viewer; false when the page is missing or no viewer starts.
bool OpenHelpPage(const QString& path);
