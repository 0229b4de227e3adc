#pragma once

// Registers the application's string table (string 101, the About entry) for
// CString::LoadStringResource.
void RegisterApplicationStrings();
