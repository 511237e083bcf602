#pragma once
// Number entry at the console: integers or one real number in free form.
// A value that is not a number of the kind asked for, or the end of the
// input, stops the program with a message.

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "ground/free_form_reader.h"

class NumberEntry {
public:
    explicit NumberEntry(std::istream& in) : reader_(in) {}

    std::vector<std::int32_t> readIntegers(int count);
    float readReal();
    std::string readLine();

private:
    std::string nextToken();

    FreeFormReader reader_;
};

// Digits with an optional sign, within the 32-bit range.
bool parseInteger(const std::string& token, std::int32_t& value);
// A finite decimal number with optional sign, point and exponent, rounded
// once to single precision.
bool parseReal(const std::string& token, float& value);
