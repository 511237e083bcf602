#pragma once
// The one way the program ends early: input that is not a number, the end of
// the input, or a file that cannot be read or written. The case driver
// catches it, shows the message on standard error and exits non-zero.

#include <stdexcept>
#include <string>

class StopProgram : public std::runtime_error {
public:
    explicit StopProgram(const std::string& message) : std::runtime_error(message) {}
};

#include <cmath>

// A figure that has overflowed single precision cannot be carried into the
// next step (infinity less infinity is not a number): the case stops.
inline float finiteFigure(float value)
{
    if (!std::isfinite(value))
        throw StopProgram("The figures of this case are too large to work with; the program stops.");
    return value;
}
