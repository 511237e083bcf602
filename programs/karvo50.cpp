// Rain-rule targets and par scores for 50-over matches.
#include "driver/case_flow.h"

int main()
{
    return runProgram(odiFormat);
}
