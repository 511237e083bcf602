// Rain-rule targets and par scores for 20-over matches.
#include "driver/case_flow.h"

int main()
{
    return runProgram(t20Format);
}
