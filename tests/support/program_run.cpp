#include "support/program_run.h"

#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>

namespace {

// Writes everything, or gives up when the reader has gone.
void writeAll(int file, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = write(file, bytes, size);
        if (n <= 0) return;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
}

// In the forked child: the program with its streams and limits, or exit
// status 127 when it cannot be started so.
[[noreturn]] void startProgram(const char* program, const RunSettings& settings, int input, int errors)
{
    if (chdir(settings.workFolder.c_str()) != 0) _exit(127);
    dup2(input, STDIN_FILENO);
    if (settings.output.empty()) {
        close(STDOUT_FILENO);
    } else {
        const int output = open(settings.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (output == -1) _exit(127);
        dup2(output, STDOUT_FILENO);
        close(output);
    }
    dup2(errors, STDERR_FILENO);
    close(input);
    close(errors);
    if (settings.unprivileged && geteuid() == 0 && (setgid(nobodyId) != 0 || setuid(nobodyId) != 0)) _exit(127);
    if (settings.fileSizeLimit) {
        const rlimit limit{*settings.fileSizeLimit, *settings.fileSizeLimit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
    }
    // The default disposition of SIGXFSZ kills a program that writes past
    // the limit; the program itself must settle that.
    signal(SIGXFSZ, SIG_DFL);
    std::vector<char*> arguments{const_cast<char*>(program)};
    for (const std::string& argument : settings.arguments) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    execv(program, arguments.data());
    _exit(127);
}

// A pseudo-terminal in canonical mode without echo: [0] the terminal the
// program reads, [1] the side the typist writes to.
bool openTerminal(int (&ends)[2])
{
    const int typing = posix_openpt(O_RDWR | O_NOCTTY);
    if (typing == -1) return false;
    if (grantpt(typing) != 0 || unlockpt(typing) != 0) {
        close(typing);
        return false;
    }
    const char* name = ptsname(typing);
    const int terminal = name ? open(name, O_RDWR | O_NOCTTY) : -1;
    termios modes{};
    if (terminal == -1 || tcgetattr(terminal, &modes) != 0) {
        close(typing);
        if (terminal != -1) close(terminal);
        return false;
    }
    modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
    modes.c_lflag |= ICANON;
    tcsetattr(terminal, TCSANOW, &modes);
    ends[0] = terminal;
    ends[1] = typing;
    return true;
}

}  // namespace

ProgramRun runRealProgram(const char* program, const RunSettings& settings)
{
    int toProgram[2];
    int fromProgram[2];
    if (!(settings.atTerminal ? openTerminal(toProgram) : pipe(toProgram) == 0) || pipe(fromProgram) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(toProgram[1]);
        close(fromProgram[0]);
        startProgram(program, settings, toProgram[0], fromProgram[1]);
    }
    close(toProgram[0]);
    close(fromProgram[1]);

    // The input is written from a child of its own, so that a program that
    // stops early, or reads slowly, never holds up the reading of its errors.
    const pid_t typist = fork();
    if (typist == 0) {
        signal(SIGPIPE, SIG_IGN);
        close(fromProgram[0]);
        writeAll(toProgram[1], settings.input.data(), settings.input.size());
        const std::string chunk(1 << 16, 'x');
        for (std::uint64_t left = settings.hugeLineBytes; left > 0;) {
            const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, chunk.size()));
            writeAll(toProgram[1], chunk.data(), n);
            left -= n;
        }
        writeAll(toProgram[1], settings.afterHugeLine.data(), settings.afterHugeLine.size());
        if (settings.atTerminal) {
            const char endOfInput = 4;  // Ctrl-D
            writeAll(toProgram[1], &endOfInput, 1);
            // Closing the typing side would hang up the terminal and drop
            // what the program has not read yet; it is closed once the
            // program has ended.
            pause();
        }
        _exit(0);
    }
    if (!settings.atTerminal) close(toProgram[1]);

    ProgramRun run;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fromProgram[0], buffer, sizeof buffer);
        if (n <= 0) break;
        run.errors.append(buffer, static_cast<std::size_t>(n));
    }
    close(fromProgram[0]);
    int raw = 0;
    waitpid(child, &raw, 0);
    if (settings.atTerminal) {
        kill(typist, SIGTERM);
        close(toProgram[1]);
    }
    int typed = 0;
    waitpid(typist, &typed, 0);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}
