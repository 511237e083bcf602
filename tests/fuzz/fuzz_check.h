#pragma once
// A broken expectation in a fuzz target aborts with what was expected and the
// input that broke it, so the fuzzer keeps the input as a crash.

#include <cstdio>
#include <cstdlib>
#include <string>

inline void fuzzCheck(bool holds, const char* expectation, const std::string& input)
{
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\ninput: \"%s\"\n", expectation, input.c_str());
    std::abort();
}
