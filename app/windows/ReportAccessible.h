#pragma once

#include <oleacc.h>

#include "app/windows/WinApi.h"

// The result box as a screen reader meets it: a read-only text (ROLE_SYSTEM_TEXT) named "Result"
// whose value is the report, the answer of the view's WM_GETOBJECT for OBJID_CLIENT. Where, under
// what parent and next to which controls it lies comes from the system's standard object for the
// window. Returned with one reference, which the caller releases; nullptr without memory.
IAccessible* NewReportAccessible(HWND view);

// What the view tells screen readers, which otherwise only learn of a change when they ask: a
// report or message in place of the text, and a selection or caret that moved.
void NotifyReportReplaced(HWND view);
void NotifySelectionMoved(HWND view);
