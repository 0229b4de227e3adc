// resultor-generate: writes a report-like document of a given size to standard output, the
// same bytes for the same size and seed on every machine (its own random source, no library
// distributions). English sports prose: about one clause in fifteen holds a score, team names
// have one to three capitalised words, one clause in twenty holds a time such as 7:30 and one in
// forty a season such as 2003-04,
// and paragraphs end their lines with LF or CR LF.

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr char kUsage[] = "usage: resultor-generate SIZE[K|M] [SEED]\n";

// A deterministic 64-bit generator whose whole state is one counter, so the seed fixes every later
// draw and so every byte the Writer emits.
class Random {
 public:
  explicit Random(std::uint64_t seed) : m_state(seed) {}
  // splitmix64: small, fast, and its output is fixed by the seed alone.
  std::uint64_t Next() {
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Returns a value in [0, bound). The bound must be above zero, and every caller passes a
  // positive constant.
  unsigned Below(unsigned bound) { return static_cast<unsigned>(Next() % bound); }
  template <std::size_t N>
  const char* Pick(const char* const (&words)[N]) {
    return words[Below(N)];
  }

 private:
  std::uint64_t m_state;
};

const char* const kTownWords[] = {
    "Leeds",  "Hull",      "York",    "Bury",     "Chester", "Bolton", "Preston",   "Derby",
    "Exeter", "Reading",   "Lincoln", "Oxford",   "Bristol", "Wigan",  "Barnsley",  "Fulham",
    "Boston", "New",       "Real",    "Sporting", "Inter",   "Dynamo", "Red",       "Athletic",
    "Queens", "Sheffield", "Swansea", "Stoke",    "Luton",   "Crewe",  "Rotherham", "Walsall"};
const char* const kClubWords[] = {"United", "City",   "Rovers",  "Town",  "Wanderers", "Athletic",
                                  "Albion", "County", "Rangers", "Villa", "Sox",       "Park",
                                  "Madrid", "Milan",  "Kiev",    "Stars"};
const char* const kPlayers[] = {"Smith", "Jones",    "Rooney", "McDonald", "Evans", "Okafor",
                                "Silva", "Kowalski", "Brown",  "Murphy",   "Patel", "O'Neill"};
const char* const kResultVerbs[] = {"beat",     "drew with", "lost to",        "edged",
                                    "thrashed", "held",      "were beaten by", "saw off"};
const char* const kFillers[] = {"the crowd stayed on its feet until the final whistle",
                                "rain fell steadily through the second half",
                                "the manager praised the spirit of his young side",
                                "a late substitution changed the shape of the game",
                                "supporters had travelled in large numbers",
                                "the pitch looked heavy after a week of storms",
                                "the referee waved away two strong appeals for a penalty",
                                "the visitors defended deep and waited for the break",
                                "the captain was booked for a cynical foul",
                                "the home side kept most of the possession",
                                "nobody could remember a more open first half",
                                "the goalkeeper made three fine saves before the interval",
                                "both benches argued over a throw-in near the dugouts",
                                "the club confirmed that the striker would miss the next match",
                                "ticket sales have doubled since the start of the year"};
const char* const kOpeners[] = {"Yesterday",      "On Saturday",     "Last night",
                                "In the evening", "After the match", "Earlier this week",
                                "Meanwhile",      "In March"};
// Repeats weight the draw: three of six entries end a sentence, two are commas and one is a
// semicolon, so half of the inner clauses close a sentence.
const char* const kClauseEnds[] = {". ", ", ", "; ", ". ", ". ", ", "};

// Builds text a paragraph at a time in m_buffer and writes it to standard output in chunks,
// cutting the final chunk so that exactly m_size bytes come out.
class Writer {
 public:
  Writer(std::uint64_t size, std::uint64_t seed) : m_size(size), m_random(seed) {}

  // m_written grows only in Flush, so paragraphs are added until a flush reaches the size. The
  // closing Flush writes the rest, and a size of 0 writes nothing.
  void Run() {
    while (m_written < m_size) Paragraph();
    Flush();
  }

 private:
  void Put(std::string_view text) { m_buffer.append(text); }
  void Flush() {
    // Only the bytes still owed are written, and the rest of the buffer is dropped: with a size of
    // 100 and 70000 bytes buffered, 100 are written.
    const std::uint64_t room = m_size - m_written;
    const std::size_t count = m_buffer.size() < room ? m_buffer.size() : room;
    std::fwrite(m_buffer.data(), 1, count, stdout);
    m_written += count;
    m_buffer.clear();
  }

  void Team() {
    // Gives 1 to 3 words: a town word and up to two club words, such as Queens Park Rangers.
    const unsigned words = 1 + m_random.Below(3);
    Put(m_random.Pick(kTownWords));
    for (unsigned i = 1; i < words; ++i) {
      Put(" ");
      Put(m_random.Pick(kClubWords));
    }
  }
  void Number(unsigned bound) { Put(std::to_string(m_random.Below(bound))); }
  // The first figure is 0 to 11 in one score of ten and 0 to 5 otherwise, and the second is 0 to
  // 5. Most dashes are bare, giving forms such as 3-1, 10 - 2 or 2 -0.
  void Score() {
    Number(m_random.Below(10) == 0 ? 12 : 6);
    switch (m_random.Below(8)) {
      case 0:
        Put(" - ");
        break;
      case 1:
        Put(" -");
        break;
      default:
        Put("-");
    }
    Number(6);
  }

  // One clause in fifteen carries a score; the rest is prose, sometimes with a time or season.
  void Clause() {
    if (m_random.Below(15) == 0) {
      // Four shapes of score clause, each drawn one time in four.
      switch (m_random.Below(4)) {
        case 0:
          Team();
          Put(" ");
          Put(m_random.Pick(kResultVerbs));
          Put(" ");
          Team();
          Put(" ");
          Score();
          Put(" at home");
          break;
        case 1:
          Put(m_random.Pick(kOpeners));
          Put(" ");
          Team();
          Put(" ");
          Score();
          Put(" ");
          Team();
          Put(" was the result");
          break;
        case 2:
          Put("a ");
          Score();
          Put(" win for ");
          Team();
          Put(" against ");
          Team();
          break;
        default:
          Put(m_random.Pick(kPlayers));
          Put(" scored twice as ");
          Team();
          Put(" ");
          Put(m_random.Pick(kResultVerbs));
          Put(" ");
          Team();
          Put(" ");
          Score();
          Put(" in front of ");
          Number(40000);
          Put(" fans");
      }
      return;
    }
    // Out of 40 draws, two give a kick-off time (one in twenty), one a season (one in forty), four
    // a quoted player (one in ten) and the other 33 plain filler.
    switch (m_random.Below(40)) {
      case 0:
      case 1:
        Put("kick-off was at ");
        Number(10);
        Put(":");
        Put(m_random.Below(2) ? "30" : "45");
        Put(" pm");
        break;
      case 2: {
        const unsigned year = 1960 + m_random.Below(60);
        // Only the last two digits of the next year are used, zero-padded when below ten: 2003
        // gives 2003-04 and 1999 gives 1999-00.
        const unsigned next = (year + 1) % 100;
        Put("it was their best run since the ");
        Put(std::to_string(year));
        Put("-");
        Put(next < 10 ? "0" : "");
        Put(std::to_string(next));
        Put(" season");
        break;
      }
      case 3:
      case 4:
      case 5:
      case 6:
        Put(m_random.Pick(kPlayers));
        Put(" of ");
        Team();
        Put(" said ");
        Put(m_random.Pick(kFillers));
        break;
      default:
        Put(m_random.Pick(kFillers));
    }
  }

  void Paragraph() {
    // Each paragraph keeps one line ending throughout, LF or CR LF with even odds.
    const char* lineEnd = m_random.Below(2) ? "\r\n" : "\n";
    const unsigned clauses = 4 + m_random.Below(12);
    unsigned lineLength = 0;
    bool sentenceStart = true;
    for (unsigned i = 0; i < clauses; ++i) {
      const std::size_t before = m_buffer.size();
      Clause();
      // `before` is the first byte of the clause just added, so this capitalises its first letter
      // at the paragraph start or after a full stop.
      if (sentenceStart) m_buffer[before] = static_cast<char>(std::toupper(m_buffer[before]));
      // The last clause always ends with a full stop, so no paragraph ends mid-sentence.
      const char* end = i + 1 == clauses ? "." : m_random.Pick(kClauseEnds);
      sentenceStart = end[0] == '.';
      Put(end);
      // Counts the clause together with its ending. No wrap follows the last clause, because the
      // paragraph end supplies the line end.
      lineLength += static_cast<unsigned>(m_buffer.size() - before);
      // Wrapped like a newspaper column, so some statements run over a line end.
      if (lineLength > 70 && i + 1 < clauses) {
        Put(lineEnd);
        lineLength = 0;
      }
    }
    // Two line ends leave an empty line between paragraphs.
    Put(lineEnd);
    Put(lineEnd);
    // Output leaves in chunks of at least 65536 bytes, apart from the last.
    if (m_buffer.size() >= (1u << 16)) Flush();
  }

  std::uint64_t m_size;
  std::uint64_t m_written = 0;
  Random m_random;
  std::string m_buffer;
};

// Accepts decimal digits with an optional K (times 1024) or M (times 1048576) suffix and nothing
// after. So 3K gives 3072, while K alone or 3KB is rejected.
bool ParseSize(const char* text, std::uint64_t& size) {
  char* end = nullptr;
  size = std::strtoull(text, &end, 10);
  if (end == text) return false;
  if (std::strcmp(end, "K") == 0) {
    size <<= 10;
  } else if (std::strcmp(end, "M") == 0) {
    size <<= 20;
  } else if (*end != '\0') {
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t size = 0;
  if (argc < 2 || argc > 3 || !ParseSize(argv[1], size)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // Without a seed argument the seed is 1, so the same size alone still gives the same bytes.
  const std::uint64_t seed = argc == 3 ? std::strtoull(argv[2], nullptr, 10) : 1;
  Writer(size, seed).Run();
  // The exit status is 1 when the final flush of standard output fails, and 2 for bad arguments.
  return std::fflush(stdout) == 0 ? 0 : 1;
}
