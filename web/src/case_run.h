#pragma once
// One case of the console dialogue run in memory: the answers an official
// would type, the programs' own case driver, and what came out of it.

#include <string>

struct CaseRun {
    std::string console;  // everything the program wrote to its console
    std::string errors;   // the message of a program that had to stop
    std::string parBall;  // PARBALL as the program left it ("" when never written)
    std::string parOver;  // PAROVER likewise
    int status = 0;       // the program's exit status
};

// Runs `answers` (one typed line each, each ending in a line end) through the
// 50-over driver when `overs` is 50, else the 20-over one. When the chase
// ends and the program asks for team-2's actual score, `actualScore` is the
// line typed; a run that needs it and is given "" stops at the question.
CaseRun runCase(int overs, const std::string& answers, const std::string& actualScore);
