#pragma once

#include <string_view>

#include "engine/DocumentAnalysis.h"
#include "engine/GameEntry.h"
#include "engine/StopWordFilter.h"
#include "text/CString.h"
#include "text/CStringArray.h"

// The clause analysis: document -> related statements -> score -> teams -> winner, one game a
// complete statement. Its stop-word list is fixed when it is made.
class ClauseAnalysis : public DocumentAnalysis {
 public:
  explicit ClauseAnalysis(const CStringArray& stopWords = CStringArray());

  // Progress after each statement.
  void ReadText(std::string_view text, const GameSink& onGame,
                const TextProgress& onProgress) const override;

  // Each is true and fills its out-argument on success, false (out-argument untouched) otherwise.
  // The score is read, not changed: each works on a copy where it changes one.
  bool FindScore(std::string_view statement, CString& score) const;
  bool FindTeams(std::string_view statement, TeamNames& teams, const CString& score) const;
  // Which team the score makes the winner.
  static GameOutcome OutcomeOf(const CString& score);

 private:
  // `entry` and `teamsText` keep their room from one statement to the next.
  bool AnalyseStatement(std::string_view statement, GameEntry& entry, CString& teamsText) const;

  StopWordFilter m_stopWordFilter;
};
