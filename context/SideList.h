#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "text/CString.h"

// Names known to be sides: clubs, franchises and national teams, one a line in "sides.dat".
// Knowing a name is evidence for the rules (a listed name beats an unknown one where the
// sentence allows either), never a condition: an unlisted name in a result's shape is a side.
class SideList {
 public:
  SideList() = default;

  // Lines starting with '#' and empty lines are skipped; each other line, trimmed, is a name.
  void AddLines(std::string_view text);
  void Add(std::string_view name) { m_names.emplace(name); }
  bool Contains(std::string_view name) const { return m_names.contains(std::string(name)); }
  bool IsEmpty() const { return m_names.empty(); }

 private:
  std::unordered_set<std::string> m_names;
};

// How loading "sides.dat" ended. A missing list is no failure: the rules work without it.
enum class SideListLoad { Loaded, NotOpened, Incomplete };

// Reads the list at `path` (at most a few MiB; more is not a side list).
SideListLoad LoadSideList(const CString& path, SideList& sides);

// "sides.dat" in the folder of the executable whose full path is `executable`.
CString SideListBeside(const CString& executable);
