#include "context/SideList.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <new>
#include <stdexcept>

#include "text/CharacterClass.h"
#include "text/FilePath.h"
#include "text/StdioFile.h"

namespace {

constexpr long long kMaxSideListSize = 4ll << 20;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// Where the first line of `text` ends, at a CR or an LF; npos when it is the last.
std::size_t LineEnd(std::string_view text) {
  const auto end = std::find_if(text.begin(), text.end(), IsLineEnd);
  return end == text.end() ? std::string_view::npos : static_cast<std::size_t>(end - text.begin());
}

// The text up to the start of the line that holds `at`.
std::string_view LinesBefore(std::string_view text, std::size_t at) {
  const std::size_t lineEnd = text.find_last_of("\r\n", at);
  return text.substr(0, lineEnd == std::string_view::npos ? 0 : lineEnd + 1);
}

Message InformationMessage(CString text) {
  return {std::move(text), CString(), MessageIcon::Information};
}

}  // namespace

void SideList::AddLines(std::string_view text) {
  if (text.size() > std::numeric_limits<std::uint32_t>::max() - m_text.size()) {
    throw std::length_error("side list too long");
  }
  // Room for every line that may hold a name, made at once: each step of growing would move
  // every name to a slot of its own again, at a cache miss apiece.
  std::size_t lines = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool lineStart = at == 0 || IsLineEnd(text[at - 1]);
    if (lineStart && !IsLineEnd(text[at]) && text[at] != '#') ++lines;
  }
  // At most seven in ten slots are taken, so that a search ends soon at an empty one.
  std::size_t size = std::max<std::size_t>(m_slots.size(), 64);
  while (size * 7 < (m_count + lines) * 10) size *= 2;
  if (size > m_slots.size()) Rehash(size);
  const std::size_t start = m_text.size();
  m_text.append(text);
  std::string_view rest = std::string_view(m_text).substr(start);
  while (!rest.empty()) {
    const std::size_t end = LineEnd(rest);
    const std::string_view raw = rest.substr(0, end);
    const std::string_view line = Trim(raw);
    if (!line.empty() && line.front() != '#') {
      const bool form = line.data() != raw.data();
      const std::size_t slot = SlotFor(line);
      if (m_slots[slot].length == 0) {
        // Sides count from 1: an indented line with no side above it is a side of its own.
        const auto side =
            form && m_lastSide != 0 ? m_lastSide : static_cast<std::uint32_t>(m_count + 1);
        m_slots[slot] = {static_cast<std::uint32_t>(line.data() - m_text.data()),
                         static_cast<std::uint32_t>(line.size()), side};
        ++m_count;
      }
      // A name listed twice stays the side it was first; forms below it join that side. As a
      // form of another side it is a form that side shares.
      if (!form) {
        m_lastSide = m_slots[slot].side;
      } else if (m_lastSide != 0 && m_slots[slot].side != m_lastSide) {
        AddSharedForm(line, m_lastSide);
      }
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
}

bool SideList::Contains(std::string_view name) const {
  return !name.empty() && m_count > 0 && m_slots[SlotFor(name)].length != 0;
}

bool SideList::SameSide(std::string_view first, std::string_view second) const {
  if (first == second) return true;
  const std::uint32_t side = SideOf(first);
  return side != 0 && SideOf(second) == side;
}

bool SideList::HasForm(std::string_view side, std::string_view name) const {
  if (SameSide(side, name)) return true;
  const std::uint32_t number = SideOf(side);
  if (number == 0 || m_sharedCount == 0 || name.empty()) return false;
  return m_shared[SharedSlotFor(name, number)].length != 0;
}

std::size_t SideList::SharedSlotFor(std::string_view name, std::uint32_t side) const {
  const std::size_t mask = m_shared.size() - 1;
  std::size_t slot = (std::hash<std::string_view>()(name) ^ (side * 0x9E3779B97F4A7C15ull)) & mask;
  while (m_shared[slot].length != 0 &&
         (m_shared[slot].side != side || NameIn(m_shared[slot]) != name)) {
    slot = (slot + 1) & mask;
  }
  return slot;
}

void SideList::AddSharedForm(std::string_view name, std::uint32_t side) {
  // At most seven in ten slots are taken, as in the table of names.
  if ((m_sharedCount + 1) * 10 > m_shared.size() * 7) {
    std::vector<Slot> old(std::max<std::size_t>(m_shared.size() * 2, 16));
    old.swap(m_shared);
    m_sharedCount = 0;
    for (const Slot& slot : old) {
      if (slot.length != 0) AddSharedForm(NameIn(slot), slot.side);
    }
  }
  const std::size_t slot = SharedSlotFor(name, side);
  if (m_shared[slot].length != 0) return;
  m_shared[slot] = {static_cast<std::uint32_t>(name.data() - m_text.data()),
                    static_cast<std::uint32_t>(name.size()), side};
  ++m_sharedCount;
}

std::uint32_t SideList::SideOf(std::string_view name) const {
  if (name.empty() || m_count == 0) return 0;
  const Slot& slot = m_slots[SlotFor(name)];
  return slot.length == 0 ? 0 : slot.side;
}

std::size_t SideList::SlotFor(std::string_view name) const {
  const std::size_t mask = m_slots.size() - 1;
  std::size_t slot = std::hash<std::string_view>()(name) & mask;
  while (m_slots[slot].length != 0 && NameIn(m_slots[slot]) != name) slot = (slot + 1) & mask;
  return slot;
}

void SideList::Rehash(std::size_t size) {
  std::vector<Slot> old(size);
  old.swap(m_slots);
  const std::size_t mask = m_slots.size() - 1;
  for (const Slot& slot : old) {
    if (slot.length == 0) continue;
    // The names are all different: only an empty slot need be found.
    std::size_t at = std::hash<std::string_view>()(NameIn(slot)) & mask;
    while (m_slots[at].length != 0) at = (at + 1) & mask;
    m_slots[at] = slot;
  }
}

namespace {

// The names of the file at `path` into `sides`, and what the user is to hear of it.
void ReadSideFile(const CString& path, SideList& sides, std::vector<Message>& messages) {
  CStdioFile file;
  if (!file.Open(path, CStdioFile::modeRead)) {
    // A missing list only takes evidence away; a folder, a FIFO or a device in its place (none
    // of which is read: a FIFO could keep the program waiting) is a list the user meant.
    if (PathExists(path)) messages.push_back(InformationMessage(CannotOpenFileText(path)));
    return;
  }
  CString text;
  bool complete = true;
  bool tooLarge = false;
  try {
    file.ReadCappedText(text, kMaxSideListSize);
    // A Ctrl-Z ends a text file; as its last byte it is only the old end-of-file mark.
    complete = file.GetLength() - file.BytesRead() <= 1;
    file.Close();
  } catch (const CFileException&) {
    complete = false;
  } catch (const std::length_error&) {
    complete = false;
    tooLarge = true;
  }
  std::string_view names = text.View();
  if (names.starts_with(kByteOrderMark)) names.remove_prefix(kByteOrderMark.size());
  // NUL is in no name, but in every other byte of UTF-16: what follows it is no list in the
  // encodings the documents come in.
  if (const std::size_t nul = names.find('\0'); nul != std::string_view::npos) {
    names = LinesBefore(names, nul);
    complete = false;
  }
  // Cut off at the limit or by an error, the last line may be a piece of a name.
  if (!complete) names = LinesBefore(names, names.size());
  sides.AddLines(names);
  if (!complete) {
    messages.push_back(
        InformationMessage(tooLarge ? SideListTooLargeText(path) : IncompleteReadText(path)));
  }
}

}  // namespace

LoadedSides LoadSideFile(const CString& path) {
  LoadedSides loaded;
  std::shared_ptr<SideList> sides;
  try {
    sides = std::make_shared<SideList>();
    ReadSideFile(path, *sides, loaded.messages);
  } catch (const std::bad_alloc&) {
    // Emptied, so that the program gets the memory back and stays usable.
    if (sides) *sides = SideList();
    loaded.outOfMemory = true;
    loaded.messages.clear();
    loaded.messages.push_back({SideListMemoryText(path), CString(), MessageIcon::Error});
  }
  loaded.sides = std::move(sides);
  return loaded;
}

LoadedSides LoadSidesBeside(const CString& executable) {
  return LoadSideFile(SideListBeside(executable));
}

CString SideListBeside(const CString& executable) { return FolderOf(executable) + "sides.dat"; }
