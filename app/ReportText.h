#pragma once

#include <QString>
#include <string_view>

#include "dialog/ReportBuffer.h"
#include "text/CString.h"

// The report's bytes as the result box shows them: UTF-8 when they are valid UTF-8, otherwise
// Windows-1252, the code page such reports come from (ToUtf8). A leading byte order mark is
// not shown.
QString DecodeReportText(const CString& bytes);

// A stretch of a report that never cuts a character, as the result box shows it: UTF-8 when
// `utf8` (a byte order mark inside being a character like any other), else Windows-1252.
QString DecodeReportBytes(std::string_view bytes, bool utf8);
// The report's bytes [start, end) as text, each CR LF one line break ("\n").
QString ReportRangeText(const CReportBuffer& report, long long start, long long end);

// A path as the user typed or chose it, turned into the platform's file-name bytes.
CString FileNameBytes(const QString& path);

// The reverse, for paths that come from the platform (the executable's own path).
QString FileNameText(const CString& bytes);
