#pragma once

#include "engine/GameEntry.h"
#include "text/CString.h"

// The report as the result box shows it.
inline constexpr char kNoInfo[] = "Sorry, no info could be found.";

// Appends the entry's four lines and the empty line after them, each ended by CR LF.
void AppendReportEntry(CString& report, const GameEntry& entry);
