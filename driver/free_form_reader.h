#pragma once
// Splits line-based text into values the way both the console entries and
// the calibration file are written: values separated by blanks, by a comma
// (blanks around it allowed) or by line ends, empty lines passed over, and a
// finished entry or record dropping whatever remains of its last line.

#include <istream>
#include <string>

class FreeFormReader {
public:
    enum class Status { value, endOfInput, emptyValue };

    explicit FreeFormReader(std::istream& in) : in_(in) {}

    // The next value into `token`, or why there is none.
    Status next(std::string& token);
    // Drops the rest of the current line.
    void finishLine() { haveLine_ = false; }
    // One whole line as typed; false at the end of input.
    bool readLine(std::string& line);

private:
    std::istream& in_;
    std::string line_;
    std::size_t pos_ = 0;
    bool haveLine_ = false;
};
