/*
 * Holds a report as pieces, each a std::string with its start offset. Append closes a piece only
 * after an LF once it has reached kPieceBytes, so every closed piece ends in an LF and each line
 * lies within a single piece. UnitAt, LineBytes and the LF searches rely on that. Lines are cut
 * into units of about kUnitBytes, at a space or a character boundary. TextMarks, built lazily with
 * one mark per kTextStride bytes, give UTF-16 indexes and tell which stretches hold an LF. Every
 * Append clears the caches: the marks, the line count and the tail's UTF-8 state.
 */
#include "dialog/ReportBuffer.h"

#include <algorithm>

#include "memory/WritablePages.h"
#include "text/Utf8Text.h"

namespace {

bool IsUtf8Piece(std::string_view bytes) { return IsAscii(bytes) || IsValidUtf8(bytes); }

}  // namespace

CReportBuffer::CReportBuffer(std::string_view text) { Append(text); }

void CReportBuffer::Append(std::string_view bytes) {
  // Appended bytes change the marks, the line count and the tail's encoding, so these caches are
  // emptied and rebuilt on their next use.
  m_textMarks.clear();
  m_lineCount = -1;
  m_tailUtf8 = -1;
  while (!bytes.empty()) {
    if (m_pieces.empty() || m_tailClosed) {
      // A new piece starts at the report's current length, which keeps pieces sorted by start for
      // PieceAt.
      m_pieces.push_back({m_length, {}});
      std::string& fresh = m_pieces.back().bytes;
      // Reserves an eighth more than the piece size, room for the line that runs past kPieceBytes
      // up to the piece's closing LF.
      fresh.reserve(kPieceBytes + kPieceBytes / 8);
      // A report past its first piece is a big one, whose pieces fill up.
      if (m_pieces.size() > 1) MapPagesForWriting(fresh.data(), kPieceBytes);
      m_tailClosed = false;
    }
    std::string& tail = m_pieces.back().bytes;
    // The piece closes at the first LF that brings it to its size.
    const std::size_t room = tail.size() < kPieceBytes ? kPieceBytes - tail.size() : 1;
    const std::size_t lineEnd = bytes.find('\n', room - 1);
    // Input with no LF past the search start goes in whole, and the tail stays open.
    const std::size_t taken = lineEnd == std::string_view::npos ? bytes.size() : lineEnd + 1;
    tail.append(bytes.data(), taken);
    m_length += static_cast<long long>(taken);
    bytes.remove_prefix(taken);
    if (lineEnd != std::string_view::npos) {
      // Each piece is checked once, as it closes; a single closed piece that fails keeps the whole
      // report from being UTF-8 from then on.
      m_closedPiecesUtf8 = m_closedPiecesUtf8 && IsUtf8Piece(tail);
      m_tailClosed = true;
    }
  }
}

bool CReportBuffer::IsUtf8() const {
  if (!m_closedPiecesUtf8) return false;
  if (m_tailClosed || m_pieces.empty()) return true;
  // The open tail is checked on demand, and the answer is kept until the next Append.
  if (m_tailUtf8 < 0) m_tailUtf8 = IsUtf8Piece(m_pieces.back().bytes) ? 1 : 0;
  return m_tailUtf8 == 1;
}

const CReportBuffer::Piece& CReportBuffer::PieceAt(long long offset) const {
  // The last piece whose start is at or before `offset`; callers pass an offset of at least 0 into
  // a report with at least one piece.
  auto after = std::upper_bound(m_pieces.begin(), m_pieces.end(), offset,
                                [](long long at, const Piece& piece) { return at < piece.start; });
  return *std::prev(after);
}

CReportBuffer::Unit CReportBuffer::UnitAt(long long offset) const {
  offset = std::clamp(offset, 0ll, m_length);
  // An empty report has no piece to search, so it gives its one empty unit at 0.
  if (m_length == 0) return {0, 0, 0, 0, 1};
  // The end offset is looked up by the last byte, since no piece starts at m_length.
  const Piece& piece = PieceAt(std::min(offset, m_length - 1));
  const std::string& bytes = piece.bytes;
  const auto local = static_cast<std::size_t>(offset - piece.start);
  const std::size_t before = LineFeedBefore(piece, local);
  const std::size_t lineStart = before == std::string::npos ? 0 : before + 1;
  const std::size_t lf = LineFeedFrom(piece, local);
  Unit line;
  line.lineStart = piece.start + static_cast<long long>(lineStart);
  if (lf == std::string::npos) {
    line.lineEnd = piece.start + static_cast<long long>(bytes.size());
    // The last line without an LF gets nextLine past the length, the mark NextUnit tests for "no
    // line after".
    line.nextLine = m_length + 1;
  } else {
    // A CR before the LF is left out of the line: "ab\r\n" at 0 gives lineEnd 2 and nextLine 4.
    const bool cr = lf > lineStart && bytes[lf - 1] == '\r';
    line.lineEnd = piece.start + static_cast<long long>(lf) - (cr ? 1 : 0);
    line.nextLine = piece.start + static_cast<long long>(lf) + 1;
  }
  // An offset on the CR or LF is placed in the line's last unit.
  return MakeUnit(piece, line, std::min(offset, line.lineEnd));
}

// Near `local` first, where a report's line ends lie; further off by the marks, which tell the
// stretches that hold one, so that a line of hundreds of megabytes is not read to its end.
std::size_t CReportBuffer::LineFeedFrom(const Piece& piece, std::size_t local) const {
  const std::string_view bytes(piece.bytes);
  const std::size_t near = std::min(bytes.size(), local + static_cast<std::size_t>(kTextStride));
  const std::size_t found = bytes.substr(0, near).find('\n', local);
  // A piece that ends within the near stretch has been searched whole.
  if (found != std::string_view::npos || near == bytes.size()) return found;
  const std::vector<TextMark>& marks = TextMarks();
  auto mark = std::prev(
      std::upper_bound(marks.begin(), marks.end(), piece.start + static_cast<long long>(near),
                       [](long long at, const TextMark& m) { return at < m.offset; }));
  // Starting from the stretch that holds `near`, stretches the marks show without an LF are
  // skipped unread.
  for (; std::next(mark) != marks.end(); ++mark) {
    const auto from = static_cast<std::size_t>(std::max(mark->offset - piece.start, 0LL));
    const auto to = static_cast<std::size_t>(std::next(mark)->offset - piece.start);
    // Marks from the next piece on lie past this piece's bytes.
    if (from >= bytes.size()) break;
    if (!mark->lineFeed) continue;
    const std::size_t at = bytes.substr(0, to).find('\n', std::max(from, near));
    if (at != std::string_view::npos) return at;
  }
  return std::string_view::npos;
}

std::size_t CReportBuffer::LineFeedBefore(const Piece& piece, std::size_t local) const {
  if (local == 0) return std::string_view::npos;
  const std::string_view bytes(piece.bytes);
  const std::size_t near = local > static_cast<std::size_t>(kTextStride) ? local - kTextStride : 0;
  // The stride just before `local` is searched first, then earlier stretches that hold an LF, from
  // the nearest back.
  const std::size_t found = bytes.substr(near, local - near).rfind('\n');
  if (found != std::string_view::npos) return near + found;
  if (near == 0) return std::string_view::npos;
  const std::vector<TextMark>& marks = TextMarks();
  auto mark =
      std::upper_bound(marks.begin(), marks.end(), piece.start + static_cast<long long>(near) - 1,
                       [](long long at, const TextMark& m) { return at < m.offset; });
  while (mark != marks.begin()) {
    --mark;
    // Each piece's first mark sits at its start, so an earlier mark belongs to the previous piece.
    if (mark->offset < piece.start) break;
    if (!mark->lineFeed) continue;
    const auto from = static_cast<std::size_t>(mark->offset - piece.start);
    const std::size_t to =
        std::min(near, static_cast<std::size_t>(std::next(mark)->offset - piece.start));
    // The search ends at `near`, which the first rfind has already covered.
    const std::size_t at = bytes.substr(from, to - std::min(to, from)).rfind('\n');
    if (at != std::string_view::npos) return from + at;
  }
  return std::string_view::npos;
}

CReportBuffer::Unit CReportBuffer::MakeUnit(const Piece& piece, Unit line, long long offset) const {
  const long long length = line.lineEnd - line.lineStart;
  // last is the index of the line's last unit: a line of 2.5 kUnitBytes has units 0 to 2; an empty
  // line has the single unit 0.
  const long long last = length > 0 ? (length - 1) / kUnitBytes : 0;
  long long index = std::min((offset - line.lineStart) / kUnitBytes, last);
  // Cuts move back from their nominal place, so an offset at or past the next unit's real start
  // belongs to that unit.
  if (index < last && UnitStart(piece, line.lineStart, index + 1) <= offset) ++index;
  line.start = UnitStart(piece, line.lineStart, index);
  line.end = index == last ? line.lineEnd : UnitStart(piece, line.lineStart, index + 1);
  return line;
}

long long CReportBuffer::UnitStart(const Piece& piece, long long lineStart, long long index) const {
  if (index == 0) return lineStart;
  const long long target = lineStart + index * kUnitBytes;
  const auto byteAt = [&](long long offset) {
    return piece.bytes[static_cast<std::size_t>(offset - piece.start)];
  };
  // A cut just after a space within kCutWindow bytes is preferred, so words stay whole. Failing
  // that, the nearest byte that is not a UTF-8 continuation, so that no character is split;
  // failing both, the nominal place.
  for (long long cut = target; cut > target - kCutWindow; --cut) {
    if (byteAt(cut - 1) == ' ') return cut;
  }
  for (long long cut = target; cut > target - kCutWindow; --cut) {
    if (!IsUtf8Continuation(byteAt(cut))) return cut;
  }
  return target;
}

bool CReportBuffer::NextUnit(Unit& unit) const {
  if (!unit.EndsLine()) {
    // A unit inside a line keeps that line's fields and starts where the last one ended.
    unit = MakeUnit(PieceAt(unit.end), unit, unit.end);
    return true;
  }
  if (unit.nextLine > m_length) return false;
  // After a trailing LF this is UnitAt(m_length), the empty last line that follows it.
  unit = UnitAt(unit.nextLine);
  return true;
}

bool CReportBuffer::PreviousUnit(Unit& unit) const {
  if (unit.start > unit.lineStart) {
    unit = MakeUnit(PieceAt(unit.start - 1), unit, unit.start - 1);
    return true;
  }
  if (unit.lineStart == 0) return false;
  // The previous line is found through its LF, the byte just before this line.
  unit = UnitAt(unit.lineStart - 1);
  return true;
}

std::string_view CReportBuffer::LineBytes(long long start, long long end) const {
  if (end <= start) return {};
  const Piece& piece = PieceAt(start);
  // One substring suffices because a line never crosses a piece.
  return std::string_view(piece.bytes)
      .substr(static_cast<std::size_t>(start - piece.start), static_cast<std::size_t>(end - start));
}

std::string CReportBuffer::Bytes(long long start, long long end) const {
  start = std::clamp(start, 0ll, m_length);
  end = std::clamp(end, start, m_length);
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(end - start));
  // Unlike LineBytes, copies across pieces, one piece's share at a time.
  while (start < end) {
    const Piece& piece = PieceAt(start);
    const long long pieceEnd = piece.start + static_cast<long long>(piece.bytes.size());
    const long long stop = std::min(end, pieceEnd);
    bytes.append(piece.bytes, static_cast<std::size_t>(start - piece.start),
                 static_cast<std::size_t>(stop - start));
    start = stop;
  }
  return bytes;
}

const std::vector<CReportBuffer::TextMark>& CReportBuffer::TextMarks() const {
  // Once built the marks are never empty, as the closing mark is always added, so an empty vector
  // means "not built yet".
  if (!m_textMarks.empty()) return m_textMarks;
  long long index = 0;
  for (const Piece& piece : m_pieces) {
    const auto size = static_cast<long long>(piece.bytes.size());
    for (long long from = 0; from < size; from += kTextStride) {
      const long long to = std::min(size, from + kTextStride);
      const std::string_view stretch =
          std::string_view(piece.bytes)
              .substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
      m_textMarks.push_back(
          {piece.start + from, index, stretch.find('\n') != std::string_view::npos});
      if (IsAscii(stretch)) {
        index += to - from;  // most reports, and quick to see
        continue;
      }
      // Bytes outside ASCII are counted one by one with Utf16UnitsAt.
      for (const char byte : stretch) index += Utf16UnitsAt(byte);
    }
  }
  // A closing mark at the end holds the whole text's length in UTF-16 units.
  m_textMarks.push_back({m_length, index, false});
  return m_textMarks;
}

long long CReportBuffer::TextLength() const {
  // A report that is not UTF-8 is shown one character per byte, so its text length is its byte
  // length.
  return IsUtf8() ? TextMarks().back().index : m_length;
}

long long CReportBuffer::TextIndexOf(long long offset) const {
  offset = std::clamp(offset, 0ll, m_length);
  if (!IsUtf8()) return offset;
  const std::vector<TextMark>& marks = TextMarks();
  const auto mark =
      std::prev(std::upper_bound(marks.begin(), marks.end(), offset,
                                 [](long long at, const TextMark& m) { return at < m.offset; }));
  long long index = mark->index;
  // An empty report has a mark but no piece.
  if (offset == mark->offset) return index;
  const Piece& piece = PieceAt(mark->offset);
  // Adds the units of each byte from the mark up to the offset, at most one stride of bytes.
  for (long long at = mark->offset; at < offset; ++at) {
    index += Utf16UnitsAt(piece.bytes[static_cast<std::size_t>(at - piece.start)]);
  }
  return index;
}

long long CReportBuffer::OffsetOfTextIndex(long long index) const {
  if (!IsUtf8()) return std::clamp(index, 0ll, m_length);
  const std::vector<TextMark>& marks = TextMarks();
  if (index >= marks.back().index) return m_length;
  if (index <= 0) return 0;
  const auto mark =
      std::prev(std::upper_bound(marks.begin(), marks.end(), std::max(index, 0ll),
                                 [](long long at, const TextMark& m) { return at < m.index; }));
  const Piece& piece = PieceAt(mark->offset);
  const auto byteAt = [&](long long at) {
    return piece.bytes[static_cast<std::size_t>(at - piece.start)];
  };
  long long at = mark->offset;
  // A mark may fall inside a character, whose bytes belong to the mark before.
  while (IsUtf8Continuation(byteAt(at))) ++at;
  // Walks whole characters from the mark until one reaches past `index`, and answers its first
  // byte.
  for (long long reached = mark->index;;) {
    const int units = Utf16UnitsAt(byteAt(at));
    // An index inside a surrogate pair stands for the pair's character.
    if (reached + units > index) return at;
    reached += units;
    do {
      ++at;
    } while (at < m_length && IsUtf8Continuation(byteAt(at)));
  }
}

long long CReportBuffer::LineCount() const {
  if (m_lineCount >= 0) return m_lineCount;
  // Counts LFs plus one: "a\nb" has 2 lines, "a\n" 2 as well (the empty line after the LF, as
  // UnitAt has it), an empty report 1.
  m_lineCount = 1;
  for (const Piece& piece : m_pieces) {
    m_lineCount += std::count(piece.bytes.begin(), piece.bytes.end(), '\n');
  }
  return m_lineCount;
}
