#pragma once

// The three patterns of the analysis, exactly as the matcher receives them.

// A clause (no period, comma, semicolon, CR or LF) that holds number, dash, number, with at
// least one byte before the first number's last digit and after the second number's first.
inline constexpr char kStatementPattern[] = R"([^\.,;\r\n]+\d+\s*[-]\s*\d+[^\.,;\r\n]+)";

// Up to three capitalised words joined by single white-space bytes.
inline constexpr char kTeamNamePattern[] =
    R"(([A-Z](\S+|(\S+\s[A-Z]\S+)|(\S+\s[A-Z]\S+\s[A-Z]\S+))))";

// A score or a time: digits, "-" or ":", digits, at most one white-space byte on either side.
inline constexpr char kScorePattern[] = R"(\d+\s?[-:]\s?\d+)";
