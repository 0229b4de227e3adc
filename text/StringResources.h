#pragma once

#include <span>

// The program's string table, which CString::LoadStringResource reads. The application registers
// its table once at start-up; until then, and for an id the table lacks, a string reads as empty.
// Kept in this header alone so that every user of the text library links without a new source.
struct StringResource {
  unsigned id;
  const char* text;
};

inline std::span<const StringResource>& RegisteredStringTable() {
  static std::span<const StringResource> table;
  return table;
}

// Replaces the registered table. The entries must outlive every later lookup (static data).
inline void RegisterStringResources(std::span<const StringResource> table) {
  RegisteredStringTable() = table;
}

// The registered text of `id`, or nullptr when the table has no such entry.
inline const char* FindStringResource(unsigned id) {
  for (const StringResource& entry : RegisteredStringTable()) {
    if (entry.id == id) return entry.text;
  }
  return nullptr;
}
