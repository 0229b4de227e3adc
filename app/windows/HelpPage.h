#pragma once

#include <string>

#include "app/windows/WinApi.h"

// The help page of an executable: beside it, under its name with the extension ".html".
std::wstring HelpPagePath(const std::wstring& executable);

// F1: the program's help page in the program the system opens HTML pages with, or, when
// nothing can show it, a message over `owner` that says where the page should be.
void OnHelp(HWND owner);
