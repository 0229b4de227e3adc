#pragma once

#include <span>

#include "text/CString.h"

// The program's string table: what the resource script's string table is to the Windows
// program. Until the application registers its table, and for an id the table lacks, a string
// reads as empty.
struct StringResource {
  unsigned id;
  const char* text;
};

// Registers the application's own table (string 101, the About entry).
void RegisterApplicationStrings();
// Replaces the registered table. The entries must outlive every later lookup (static data).
void RegisterStringResources(std::span<const StringResource> table);

// Replaces `text` with string `id` of the registered table. False, with the text emptied, when
// the table has no such string or it is empty.
bool LoadString(CString& text, unsigned id);
