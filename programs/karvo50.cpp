// Rain-rule targets and par scores for 50-over matches.
#include "driver/case_flow.h"

int main(int argc, char** argv)
{
    return runProgram(odiFormat, argc, argv);
}
