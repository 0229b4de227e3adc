#pragma once

// How the two sides of a reading stand to the score.
enum class Relation {
  InOrder,      // "Leeds 2-1 Hull": the first number is the subject's
  SubjectWon,   // "Leeds beat Hull 2-1", "Leeds' 2-1 win over Hull"
  SubjectLost,  // "Hull lost 2-1 to Leeds", "Hull were beaten 2-1 by Leeds"
  Drawn,        // "Leeds drew 1-1 with Hull"
};
