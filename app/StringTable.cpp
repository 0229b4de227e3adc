/*
 * Keeps one registered table of id and text pairs in a function-local static and searches it in
 * order on each lookup. The application's own table holds only the About entry.
 */
#include "app/StringTable.h"

#include <array>

#include "dialog/Resource.h"

namespace {

constexpr std::array kStrings = {
    StringResource{IDS_ABOUT_ITEM, "&About Resultor..."},
};

std::span<const StringResource>& RegisteredTable() {
  static std::span<const StringResource> table;
  return table;
}

}  // namespace

void RegisterApplicationStrings() { RegisterStringResources(kStrings); }

void RegisterStringResources(std::span<const StringResource> table) { RegisteredTable() = table; }

bool LoadString(CString& text, unsigned id) {
  text = "";
  for (const StringResource& entry : RegisteredTable()) {
    if (entry.id == id) {
      text = entry.text;
      break;
    }
  }
  // An entry whose text is empty counts as missing, just like an absent id.
  return !text.IsEmpty();
}
