#pragma once
// Runs one of the real programs as a child process, with its working folder,
// standard streams and limits set up as a user's shell might leave them:
// standard output to a file, a full device or closed; a file-size limit that
// stands in for a full disk; input that holds one huge line; or another user
// than the one running the tests; or input typed at a terminal.

#include <sys/resource.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ProgramRun {
    int status = -1;     // the exit status, or -1 when the program was killed
    std::string errors;  // what it wrote on standard error
};

struct RunSettings {
    RunSettings(std::string work, std::string typed) : workFolder(std::move(work)), input(std::move(typed)) {}

    std::string workFolder;
    std::string input;                 // typed on standard input
    std::uint64_t hugeLineBytes = 0;   // then this many bytes of x on one line,
    std::string afterHugeLine;         // and then this
    std::string output = "/dev/null";  // where standard output goes; empty: closed
    std::optional<rlim_t> fileSizeLimit;
    bool unprivileged = false;  // as user nobody when the tests run as root
    // Standard input a pseudo-terminal, as when an official types: the input
    // is typed there whole, then the terminal's end-of-input key (Ctrl-D at
    // the start of a line), so that a program that asks again and again
    // still ends.
    bool atTerminal = false;
    std::vector<std::string> arguments;  // after the program's name
};

ProgramRun runRealProgram(const char* program, const RunSettings& settings);

// The user nobody's id, which an unprivileged run takes.
constexpr unsigned nobodyId = 65534;
