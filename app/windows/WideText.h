#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dialog/ReportBuffer.h"
#include "text/CString.h"

// The one place where the dialog turns bytes into the wide text of the Windows API and back.

// UTF-8 to UTF-16; no valid UTF-8 is lost.
std::wstring WidenUtf8(std::string_view utf8);

// One unit of a report (a line, or a long line's stretch) as the result box draws it: its
// characters by the report's rule (UTF-8 when `utf8`, else Windows-1252) into `text`, control
// characters as spaces, as they take no room on screen but stay selectable; and into `offsets`,
// for each UTF-16 unit, the offset of the byte its character starts at, the unit's first byte
// being `start`, with the unit's end after the last. The bytes never cut a character.
void WidenReportUnit(std::string_view bytes, long long start, bool utf8, std::wstring& text,
                     std::vector<long long>& offsets);

// UTF-16 to UTF-8, for a wide text that goes into one of the messages' byte texts, and for a
// path, whose bytes the engine opens as UTF-8 (text/FilePath.h).
CString Utf8Bytes(const std::wstring& wide);

// The report as the result box shows it: by the rule every output uses (valid UTF-8 as UTF-8,
// anything else as Windows-1252), without a leading byte order mark, each line ended by CR LF
// as an edit control needs. Messages are decoded by the same rule.
std::wstring ReportDisplayText(const CReportBuffer& report);

// The text of the report's bytes [start, end) as a text box holds it, with the report's own
// line ends, into `buffer`: at most `capacity` UTF-16 units (no NUL added), which are
// CReportBuffer's text positions. Decoded a stretch at a time, so that a big report is never
// copied whole. Returns how many units it wrote.
long long CopyReportText(const CReportBuffer& report, long long start, long long end,
                         wchar_t* buffer, long long capacity);
