#include "context/SideList.h"

#include <stdexcept>

#include "context/Characters.h"
#include "text/FilePath.h"
#include "text/StdioFile.h"

namespace {

constexpr long long kMaxSideListSize = 4ll << 20;

}  // namespace

void SideList::AddLines(std::string_view text) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    if (!line.empty() && line.front() != '#') Add(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

SideListLoad LoadSideList(const CString& path, SideList& sides) {
  try {
    CStdioFile file;
    if (!file.Open(path, CStdioFile::modeRead)) return SideListLoad::NotOpened;
    file.SetReadLimit(kMaxSideListSize);
    CString line;
    while (file.ReadString(line)) sides.AddLines(line.View());
    file.Close();
  } catch (const CFileException&) {
    return SideListLoad::Incomplete;
  } catch (const std::length_error&) {
    return SideListLoad::Incomplete;
  }
  return SideListLoad::Loaded;
}

CString SideListBeside(const CString& executable) { return FolderOf(executable) + "sides.dat"; }
