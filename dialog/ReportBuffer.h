#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A report of any size as the result box holds it: bytes in pieces of a few mebibytes that each
// end at a line end, so that it grows without ever being copied whole and every line lies in
// one piece. A view reads it in display units: a line, or a stretch of a longer one, which is
// as much as it lays out at once.
class CReportBuffer {
 public:
  // A piece closes at the first line end that brings it to this size: big enough to hold whole
  // huge pages, whose mapping costs far less than that of 4 KiB pages.
  static constexpr std::size_t kPieceBytes = std::size_t{4} << 20;
  // A long line is cut after the last space in the kCutWindow bytes before each multiple of
  // kUnitBytes, else before the first byte of a character there, so that a cut rarely splits
  // a word and never a character.
  static constexpr long long kUnitBytes = 4096;
  static constexpr long long kCutWindow = 256;
  static constexpr long long kMaxUnitBytes = kUnitBytes + kCutWindow;

  CReportBuffer() = default;
  explicit CReportBuffer(std::string_view text);

  void Append(std::string_view bytes);

  long long GetLength() const { return m_length; }
  bool IsEmpty() const { return m_length == 0; }
  // The report is shown as UTF-8 when the whole of it is valid UTF-8, else as Windows-1252.
  bool IsUtf8() const;

  // Lines end at LF, a CR just before it belongs to the line end; the text after the last LF
  // is a line too, possibly empty.
  struct Unit {
    long long lineStart = 0;
    long long start = 0;  // [start, end): the unit's bytes, no line end among them
    long long end = 0;
    long long lineEnd = 0;   // where the line's text ends, before its CR LF or LF
    long long nextLine = 0;  // the next line's start; GetLength() + 1 after the last line

    bool EndsLine() const { return end == lineEnd; }
    bool operator==(const Unit&) const = default;
  };

  Unit FirstUnit() const { return UnitAt(0); }
  Unit LastUnit() const { return UnitAt(m_length); }
  // The unit that holds `offset`, or that ends there when it is a line's end.
  Unit UnitAt(long long offset) const;
  // False, with `unit` unchanged, at either end of the report.
  bool NextUnit(Unit& unit) const;
  bool PreviousUnit(Unit& unit) const;

  // The bytes of [start, end), which must lie within one line.
  std::string_view LineBytes(long long start, long long end) const;
  // The bytes of [start, end) wherever they lie.
  std::string Bytes(long long start, long long end) const;

  // The report as text boxes count it: in UTF-16 code units of the shown characters, a CR LF
  // two of them. Worked out once for a report shown as UTF-8 (else each byte is one unit) and
  // kept until the next Append; not for more than one thread at a time.
  long long TextLength() const;
  // How many lines the report holds: its LFs and one more. Counted once, as TextLength.
  long long LineCount() const;
  // The text position of the character that starts at `offset`.
  long long TextIndexOf(long long offset) const;
  // The start of the character at text position `index`, clamped to the report.
  long long OffsetOfTextIndex(long long index) const;

 private:
  struct Piece {
    long long start;
    std::string bytes;
  };

  const Piece& PieceAt(long long offset) const;
  // The unit of `line` (its lineStart, lineEnd and nextLine) that holds `offset`.
  Unit MakeUnit(const Piece& piece, Unit line, long long offset) const;
  // The piece's first LF at or after `local`, and its last one before `local`: npos if none.
  std::size_t LineFeedFrom(const Piece& piece, std::size_t local) const;
  std::size_t LineFeedBefore(const Piece& piece, std::size_t local) const;
  // Where unit `index` of the line that starts at `lineStart` starts.
  long long UnitStart(const Piece& piece, long long lineStart, long long index) const;

  // Where the text positions stand at a byte offset, and which stretches hold a line end: every
  // kTextStride bytes of a piece.
  struct TextMark {
    long long offset;
    long long index;  // of the first character that starts at or after `offset`
    bool lineFeed;    // the stretch up to the next mark holds an LF
  };
  static constexpr long long kTextStride = 64 << 10;
  const std::vector<TextMark>& TextMarks() const;

  std::vector<Piece> m_pieces;
  mutable std::vector<TextMark> m_textMarks;  // empty until needed
  mutable long long m_lineCount = -1;         // -1 until needed
  mutable int m_tailUtf8 = -1;                // an open last piece's verdict; -1 until needed
  long long m_length = 0;
  bool m_closedPiecesUtf8 = true;
  bool m_tailClosed = false;  // the last piece ends at a line end and takes no more
};
