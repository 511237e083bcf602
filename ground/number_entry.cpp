#include "ground/number_entry.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <type_traits>

#include "ground/quoted_entry.h"

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits from `pos` on; returns how many.
std::size_t skipDigits(const std::string& s, std::size_t& pos)
{
    const std::size_t start = pos;
    while (pos < s.size() && isDigit(s[pos])) ++pos;
    return pos - start;
}

// The token has already been checked to be a plain decimal number. A
// standard library without from_chars for reals (the WebAssembly build's)
// reads it with the C library, which rounds correctly as well.
template <typename Real>
std::from_chars_result realFromChars(const char* first, const char* last, Real& value)
{
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value, std::chars_format::general);
#else
    const std::string text(first, last);
    char* end = nullptr;
    errno = 0;
    Real parsed{};
    if constexpr (std::is_same_v<Real, float>)
        parsed = std::strtof(text.c_str(), &end);
    else
        parsed = std::strtod(text.c_str(), &end);
    const char* ptr = first + (end - text.c_str());
    if (errno == ERANGE) return {ptr, std::errc::result_out_of_range};
    value = parsed;
    return {ptr, std::errc{}};
#endif
}

const char* const endOfInputMessage = "The input ended before the case was finished; the program stops.";

}  // namespace

bool parseInteger(const std::string& token, std::int32_t& value)
{
    std::size_t pos = 0;
    bool negative = false;
    if (pos < token.size() && (token[pos] == '+' || token[pos] == '-')) {
        negative = token[pos] == '-';
        ++pos;
    }
    if (pos == token.size()) return false;
    std::int64_t magnitude = 0;
    for (; pos < token.size(); ++pos) {
        if (!isDigit(token[pos])) return false;
        magnitude = magnitude * 10 + (token[pos] - '0');
        if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return false;
    }
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > std::numeric_limits<std::int32_t>::max()) return false;
    value = static_cast<std::int32_t>(signedValue);
    return true;
}

bool parseReal(const std::string& token, float& value)
{
    // Decimal only: sign, digits with or without a point, optional exponent.
    // "inf", "nan" and hexadecimal forms are not numbers here.
    std::size_t pos = 0;
    if (pos < token.size() && (token[pos] == '+' || token[pos] == '-')) ++pos;
    std::size_t digits = skipDigits(token, pos);
    if (pos < token.size() && token[pos] == '.') {
        ++pos;
        digits += skipDigits(token, pos);
    }
    if (digits == 0) return false;
    if (pos < token.size() && (token[pos] == 'e' || token[pos] == 'E')) {
        ++pos;
        if (pos < token.size() && (token[pos] == '+' || token[pos] == '-')) ++pos;
        if (skipDigits(token, pos) == 0) return false;
    }
    if (pos != token.size()) return false;

    // from_chars takes no leading plus; the number is rounded once, straight
    // to single precision.
    const char* first = token.data() + (token[0] == '+' ? 1 : 0);
    const char* last = token.data() + token.size();
    float parsed = 0.0f;
    const auto result = realFromChars(first, last, parsed);
    if (result.ptr != last) return false;
    if (result.ec == std::errc::result_out_of_range) {
        // Too small for single precision is as good as zero; too large for
        // it is not a number this program can use. Double precision tells
        // which, or, beyond its range too, the sign of the exponent.
        double wide = 0.0;
        const auto widened = realFromChars(first, last, wide);
        const bool tiny = widened.ec == std::errc{} ? std::fabs(wide) < 1.0 : token.find('-', 1) != std::string::npos;
        if (!tiny) return false;
        parsed = token[0] == '-' ? -0.0f : 0.0f;
    } else if (result.ec != std::errc{}) {
        return false;
    }
    value = parsed;
    return true;
}

std::string NumberEntry::readLine()
{
    std::string line;
    if (!reader_.readLine(line)) throw StopProgram(endOfInputMessage);
    return line;
}

std::string NumberEntry::nextToken()
{
    std::string token;
    switch (reader_.next(token)) {
    case FreeFormReader::Status::value:
        return token;
    case FreeFormReader::Status::emptyValue:
        throw MalformedNumber("An empty value between two commas in " +
                              quotedEntry(reader_.entryTyped(), reader_.entryCut()) + " is not a number");
    case FreeFormReader::Status::leadingComma:
        throw MalformedNumber("An empty value before the comma in " +
                              quotedEntry(reader_.entryTyped(), reader_.entryCut()) + " is not a number");
    case FreeFormReader::Status::overlongValue:
        throw MalformedNumber(quotedEntry(token, true) + " is too long to be a number");
    case FreeFormReader::Status::endOfInput:
        break;
    }
    throw StopProgram(endOfInputMessage);
}

std::vector<std::int32_t> NumberEntry::readIntegers(int count)
{
    std::vector<std::int32_t> values;
    for (int i = 0; i < count; ++i) {
        const std::string token = nextToken();
        std::int32_t value = 0;
        if (!parseInteger(token, value))
            throw MalformedNumber(quotedEntry(token) + " is not a whole number within the program's range");
        values.push_back(value);
    }
    reader_.finishLine();
    return values;
}

float NumberEntry::readReal()
{
    const std::string token = nextToken();
    float value = 0.0f;
    if (!parseReal(token, value))
        throw MalformedNumber(quotedEntry(token) + " is not a number within the program's range");
    reader_.finishLine();
    return value;
}
