#pragma once

#include <memory>
#include <string_view>

#include "engine/DocumentAnalysis.h"
#include "engine/GameEntry.h"
#include "engine/StopWordFilter.h"
#include "text/CString.h"
#include "text/CStringArray.h"

// Room the team rule works in, kept from one statement to the next by one reader of a document,
// so that a statement costs no allocation once the names it holds have room.
class TeamScratch {
 public:
  TeamScratch();
  ~TeamScratch();
  TeamScratch(const TeamScratch&) = delete;
  TeamScratch& operator=(const TeamScratch&) = delete;

 private:
  friend class ClauseAnalysis;
  struct Room;
  std::unique_ptr<Room> m_room;
};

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
  // The same in room kept from the statements before.
  bool FindTeams(std::string_view statement, TeamNames& teams, const CString& score,
                 TeamScratch& scratch) const;
  // Which team the score makes the winner.
  static GameOutcome OutcomeOf(const CString& score);

 private:
  // `entry` and `teamsText` keep their room from one statement to the next.
  bool AnalyseStatement(std::string_view statement, GameEntry& entry, CString& teamsText,
                        TeamScratch& scratch) const;

  StopWordFilter m_stopWordFilter;
};
