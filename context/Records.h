#pragma once

#include <vector>

#include "context/Tokens.h"

// "The Hull Hawks (30-12) beat the Leeds Lions (19-23) 95-88": a won-lost record in brackets
// right after a side is that side's standing, never a result, and no part of the clause's shape.
// Takes such records out of `tokens`, so that every rule reads "the Leeds Lions 95-88" as it
// would read it without them.
void DropRecordsAfterSides(std::vector<Token>& tokens);
