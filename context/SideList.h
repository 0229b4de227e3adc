#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Messages.h"
#include "text/CString.h"

// Names known to be sides: clubs, franchises and national teams, one a line in "sides.dat".
// Knowing a name is evidence for the rules (a listed name beats an unknown one where the
// sentence allows either), never a condition: an unlisted name in a result's shape is a side.
class SideList {
 public:
  SideList() = default;

  // Lines starting with '#' and empty lines are skipped; each other line, trimmed, is a name. A
  // line ends at an LF, a CR LF or a lone CR. A line that starts with a blank is another form
  // of the side named on the last line above it that does not ("Man Utd" under "Manchester
  // United").
  void AddLines(std::string_view text);
  bool Contains(std::string_view name) const;
  // Whether the two names are one, or forms of one listed side.
  bool SameSide(std::string_view first, std::string_view second) const;
  // Whether `name` is `side`'s own name or one of its forms, a form that several sides share
  // ("Blues" under Chelsea and under Everton) included.
  bool HasForm(std::string_view side, std::string_view name) const;
  // The number of the side that `name` is a form of, the same for all its forms; 0 for a name
  // not listed.
  std::uint32_t SideOf(std::string_view name) const;
  bool IsEmpty() const { return m_count == 0; }

 private:
  // A name's place in m_text; an empty slot of the table has length 0.
  struct Slot {
    std::uint32_t at = 0;
    std::uint32_t length = 0;
    std::uint32_t side = 0;  // the same for every form of one side
  };

  std::string_view NameIn(const Slot& slot) const { return {m_text.data() + slot.at, slot.length}; }
  // The slot that holds `name`, or the empty one where it would go.
  std::size_t SlotFor(std::string_view name) const;
  // Moves the names into a table of `size` slots, a power of two.
  void Rehash(std::size_t size);
  // The slot of m_shared that holds `name` as a form of `side`, or the empty one where it would
  // go.
  std::size_t SharedSlotFor(std::string_view name, std::uint32_t side) const;
  void AddSharedForm(std::string_view name, std::uint32_t side);

  // Every name's bytes in one buffer and an open-addressed table of where they are: a list of a
  // million names loads in a fraction of the time, and of the memory, of a set of strings.
  std::string m_text;
  std::vector<Slot> m_slots;
  std::size_t m_count = 0;
  std::uint32_t m_lastSide = 0;  // the side an indented line is a form of; 0 for none
  // A form listed under a side other than the one its name was first: a nickname several
  // sides share, kept once with every side past the first, in a table of its own keyed by form
  // and side, so that asking costs the same however many sides share a form.
  std::vector<Slot> m_shared;
  std::size_t m_sharedCount = 0;
};

// The side list beside a program and what the user is to hear of it. A missing file gives an
// empty list and no message; one that exists but cannot be opened as a file (a folder, a FIFO, a
// device, no access) gives an empty list and a message; one read in part (a read error, more
// than 4 MiB, a NUL byte, a Ctrl-Z before its end) keeps the names before that point and gives a
// message; memory running out empties the list and gives the memory message. A UTF-8 byte-order
// mark is skipped.
struct LoadedSides {
  std::shared_ptr<const SideList> sides;  // null only when not even an empty list found room
  bool outOfMemory = false;
  std::vector<Message> messages;
};

LoadedSides LoadSideFile(const CString& path);

// "sides.dat" in the folder of `executable`, the program's full path.
LoadedSides LoadSidesBeside(const CString& executable);

// "sides.dat" in the folder of the executable whose full path is `executable`.
CString SideListBeside(const CString& executable);
