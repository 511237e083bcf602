#pragma once
// A case as far as it is entered, checked against every rule of what its
// entries may be at once, where the console refuses one answer at a time:
// the form of a front end shows each refused entry beside its field while
// the official types. It walks the same steps as the console and a case
// handed over whole (case_core/case_walk.h), judging each entry where the
// walk asks for it against the overs in force, the stoppage before, the
// wickets before and the end of play, each rule taken from
// case_core/entry_rules.h. No arithmetic is done and no calibration needed.

#include "curves/match_formats.h"
#include "karvo/case_value.h"

karvo::CaseCheck checkCaseSoFar(const karvo::PartialCase& match, const FormatFacts& format);
