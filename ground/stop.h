#pragma once
// The one way the program ends early: input that is not a number, the end of
// the input, a file that cannot be read or written, or figures too large to
// work with. The case driver catches it, shows the message on standard error
// and exits non-zero.

#include <cmath>
#include <stdexcept>
#include <string>

class StopProgram : public std::runtime_error {
public:
    explicit StopProgram(const std::string& message) : std::runtime_error(message) {}
};

constexpr const char* figuresTooLargeMessage =
    "The figures of this case are too large to work with; the program stops.";

// A figure that has overflowed single precision cannot be carried into the
// next step (infinity less infinity is not a number): the case stops, with
// `message` saying which figure it was when the general one will not do.
inline float finiteFigure(float value, const char* message = figuresTooLargeMessage)
{
    if (!std::isfinite(value)) throw StopProgram(message);
    return value;
}
