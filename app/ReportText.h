#pragma once

#include <QString>

#include "text/CString.h"

// The report's bytes as the result box shows them: UTF-8 when they are valid UTF-8, otherwise
// Windows-1252, the code page such reports come from (ToUtf8). A leading byte order mark is
// not shown.
QString DecodeReportText(const CString& bytes);

// A path as the user typed or chose it, turned into the platform's file-name bytes.
CString FileNameBytes(const QString& path);

// The reverse, for paths that come from the platform (the executable's own path).
QString FileNameText(const CString& bytes);
