#pragma once
// Number entry at the console: integers or one real number in free form.
// A value that is not a number of the kind asked for, or the end of the
// input, stops the program with a message; the console may instead ask a
// malformed entry again (at a terminal, where a typo should cost one
// question, not the case).

#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "ground/free_form_reader.h"
#include "ground/stop.h"

// A value typed that is not a number of the kind asked for: `fault()` says
// what is wrong with it, `what()` is the message the program stops with.
class MalformedNumber : public StopProgram {
public:
    explicit MalformedNumber(const std::string& fault) : StopProgram(fault + "; the program stops."), fault_(fault) {}
    const std::string& fault() const { return fault_; }

private:
    std::string fault_;
};

// The stop when the input ends before the dialogue does.
class InputEnded : public StopProgram {
public:
    InputEnded() : StopProgram("The input ended before the case was finished; the program stops.") {}
};

// Whether anything typed after the last value an entry wants, on its line,
// is dropped (as after the balls of 30,2) or refuses the entry (as after
// the runs of 240,5, which were meant as one number).
enum class MoreOnTheLine { dropped, refused };

class NumberEntry {
public:
    explicit NumberEntry(std::istream& in) : reader_(in) {}

    std::vector<std::int32_t> readIntegers(int count, MoreOnTheLine more = MoreOnTheLine::dropped);
    // Overs and balls, two whole numbers; a slip typical of them (10.3 for
    // 10,3) is named so. `ballsStillWanted` is called with the overs when
    // their line ends before the balls are typed.
    std::vector<std::int32_t> readOversAndBalls(const std::function<void(std::int32_t overs)>& ballsStillWanted);
    float readReal(MoreOnTheLine more = MoreOnTheLine::dropped);
    std::string readLine();
    // Drops what is left of the line of a malformed entry, so that asking
    // it again starts on what is typed next.
    void dropRestOfLine() { reader_.finishLine(); }

private:
    std::string nextToken();
    std::int32_t nextInteger(bool oversAndBalls, bool overs);
    // Ends an entry once its last value is read.
    void finishEntry(MoreOnTheLine more, bool real);

    FreeFormReader reader_;
};

// Digits with an optional sign, within the 32-bit range.
bool parseInteger(const std::string& token, std::int32_t& value);
// A finite decimal number with optional sign, point and exponent, rounded
// once to single precision.
bool parseReal(const std::string& token, float& value);
