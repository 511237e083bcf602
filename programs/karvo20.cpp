// Rain-rule targets and par scores for 20-over matches.
#include "driver/case_flow.h"

int main(int argc, char** argv)
{
    return runProgram(t20Format, argc, argv);
}
