/*
 * Fills closed standard descriptors, turns the file-size signal into an ordinary write error, and
 * tells whether input is a terminal.
 */
#include "driver/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

void settleStandardStreams()
{
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
        // Opened for reading only: input ends at once, every write fails.
        int standIn = open("/dev/null", O_RDONLY);
        if (standIn == -1) standIn = open("/", O_RDONLY | O_DIRECTORY);
        if (standIn != -1 && standIn != descriptor) {
            dup2(standIn, descriptor);
            close(standIn);
        }
    }
    std::signal(SIGXFSZ, SIG_IGN);
}

bool standardInputIsTerminal()
{
    return isatty(STDIN_FILENO) == 1;
}
