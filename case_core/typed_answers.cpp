#include "case_core/typed_answers.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <version>

std::string typedOvers(const OversAndBalls& overs)
{
    return std::to_string(overs.overs) + "," + std::to_string(overs.balls);
}

#if __cpp_lib_to_chars >= 201611L
std::string typedRuns(float runs)
{
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, runs);
    return std::string(text, written.ptr);
}
#else
// For a standard library without std::to_chars for floating point (the
// WebAssembly build's): the same text, built as std::to_chars builds it. The
// fewest significant digits that read back as the same float, written in
// fixed or scientific notation, whichever is shorter (fixed when they tie).
std::string typedRuns(float runs)
{
    constexpr int floatDigits = 9;  // always enough to read back a float
    char scientific[32];
    for (int precision = 0; precision < floatDigits; ++precision) {
        std::snprintf(scientific, sizeof scientific, "%.*e", precision, static_cast<double>(runs));
        if (std::strtof(scientific, nullptr) == runs) break;
    }
    const std::string text = scientific;
    const std::size_t e = text.find('e');
    const bool negative = text.front() == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (text[i] != '.') digits += text[i];
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string fixed = negative ? "-" : "";
    if (exponent < 0) {
        fixed += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            // A whole number is written with all its digits, as it is.
            char exact[64];
            std::snprintf(exact, sizeof exact, "%.0f", static_cast<double>(runs));
            fixed = exact;
        } else {
            fixed += digits.substr(0, whole) + "." + digits.substr(whole);
        }
    }
    return text.size() < fixed.size() ? text : fixed;
}
#endif
