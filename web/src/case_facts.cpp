// The figures of the programs' rules that the page needs before its engine
// has loaded (to read "30.2" as balls, to ask for the wickets lost, 0 to 9),
// written by the web build as the page's module case_facts.js from the
// programs' own constants, so that none is typed again in JavaScript.
#include <cstdio>

#include "case_core/entry_rules.h"
#include "curves/scoring_curves.h"

int main()
{
    std::printf("// The programs' own figures, written by the build (web/src/case_facts.cpp).\n"
                "export const ballsPerOver = %d;\n"
                "export const mostWickets = %d;\n",
                ballsPerOver, static_cast<int>(mostWicketsAtStoppage));
    return 0;
}
