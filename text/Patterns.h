#pragma once

#include "text/PatternScanners.h"

// A pattern of the analysis: its text exactly as written, which the tests' reference search
// compiles, and the scanner that the product uses, which finds the same matches in linear time.
struct Pattern {
  const char* text;
  PatternScanner scanner;
};

// A clause (no period, comma, semicolon, CR or LF) that holds number, dash, number, with at
// least one byte before the first number's last digit and after the second number's first.
// Scanner: every match starts where a clause starts, and the longest runs to the end of the
// clause that holds the second number of the clause's last dash score, which may lie lines
// further on when the white space around the dash holds line ends.
inline constexpr Pattern kStatementPattern{R"([^\.,;\r\n]+\d+\s*[-]\s*\d+[^\.,;\r\n]+)",
                                           ScanStatement};

// Up to three capitalised words joined by single white-space bytes.
// Scanner: a \S+ can only end where its run of non-white-space bytes ends, so the longest match
// takes whole words, as many as follow (at most three).
inline constexpr Pattern kTeamNamePattern{
    R"(([A-Z](\S+|(\S+\s[A-Z]\S+)|(\S+\s[A-Z]\S+\s[A-Z]\S+))))", ScanTeamName};

// A score or a time: digits, "-" or ":", digits, at most one white-space byte on either side.
// Scanner: the first digit run that is followed by such a separator begins the match, and from
// there the two digit runs are taken whole; no choice is left.
inline constexpr Pattern kScorePattern{R"(\d+\s?[-:]\s?\d+)", ScanScore};
