// The figures of the programs that the page needs before its engine has
// loaded (to read "30.2" as balls, to ask for the wickets lost, 0 to 9) or
// to lay out the par tables (a column for each number of wickets lost),
// written by the web build as the page's module case_facts.js from the
// programs' own constants, so that none is typed again in JavaScript.
#include <cstdio>

#include "case_core/entry_rules.h"
#include "curves/scoring_curves.h"

int main()
{
    std::printf("// The programs' own figures, written by the build (web/src/case_facts.cpp).\n"
                "export const ballsPerOver = %d;\n"
                "export const mostWickets = %d;\n"
                "export const wicketColumns = %d;\n",
                ballsPerOver, static_cast<int>(mostWicketsAtStoppage), wicketColumns);
    return 0;
}
