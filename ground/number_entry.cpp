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

// The value with each letter O or o typed for a zero made a zero, and the
// letter (the first, when both were typed); an empty letter when there was
// none, or the value is too long to show mended.
struct Mended {
    std::string value;
    std::string letter;
};

Mended mendedZeros(const std::string& token)
{
    if (token.size() > longestQuotedEntry) return {};
    Mended mended{token, ""};
    for (char& c : mended.value) {
        if (c != 'O' && c != 'o') continue;
        if (mended.letter.empty()) mended.letter = std::string(1, c);
        c = '0';
    }
    return mended;
}

std::string letterFault(const std::string& token, const Mended& mended)
{
    return quotedEntry(token) + " has the letter " + mended.letter + " in place of a zero";
}

// Overs and balls typed with a point between them, as 10.3: the digits
// before it and after it.
bool pointBetweenOversAndBalls(const std::string& value, std::string& overs, std::string& balls)
{
    const std::size_t point = value.find('.');
    if (point == std::string::npos || point == 0 || point + 1 == value.size()) return false;
    std::size_t pos = 0;
    if (skipDigits(value, pos) != point) return false;
    ++pos;
    if (skipDigits(value, pos) != value.size() - point - 1) return false;
    overs = value.substr(0, point);
    balls = value.substr(point + 1);
    std::int32_t whole = 0;
    return parseInteger(overs, whole) && parseInteger(balls, whole);
}

// What is wrong with a value that is not a whole number, and how to type
// it when that can be told from the value.
std::string wholeNumberFault(const std::string& token, bool oversAndBalls, bool overs)
{
    const Mended mended = mendedZeros(token);
    std::string wholeOvers;
    std::string balls;
    if (oversAndBalls && overs && pointBetweenOversAndBalls(mended.value, wholeOvers, balls)) {
        const std::string point = "a point where overs and balls take a comma: type " + wholeOvers + "," + balls;
        if (mended.letter.empty()) return quotedEntry(token) + " has " + point;
        return letterFault(token, mended) + ", and " + point;
    }
    std::int32_t value = 0;
    if (!mended.letter.empty() && parseInteger(mended.value, value)) {
        if (oversAndBalls && overs)
            return letterFault(token, mended) + ": type the overs as " + mended.value + ", then a comma and the balls";
        return letterFault(token, mended) + ": type " + mended.value;
    }
    return quotedEntry(token) + " is not a whole number within the program's range";
}

std::string realFault(const std::string& token)
{
    const Mended mended = mendedZeros(token);
    float value = 0.0f;
    if (!mended.letter.empty() && parseReal(mended.value, value))
        return letterFault(token, mended) + ": type " + mended.value;
    return quotedEntry(token) + " is not a number within the program's range";
}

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
    if (!reader_.readLine(line)) throw InputEnded();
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
    throw InputEnded();
}

std::int32_t NumberEntry::nextInteger(bool oversAndBalls, bool overs)
{
    const std::string token = nextToken();
    std::int32_t value = 0;
    if (!parseInteger(token, value)) throw MalformedNumber(wholeNumberFault(token, oversAndBalls, overs));
    return value;
}

void NumberEntry::finishEntry(MoreOnTheLine more, bool real)
{
    if (more == MoreOnTheLine::refused && reader_.moreOnTheLine())
        throw MalformedNumber(quotedEntry(reader_.entryTyped(), reader_.entryCut()) +
                              " is more than one number: type " +
                              (real ? "one number, with a point before any fraction" : "one whole number"));
    reader_.finishLine();
}

std::vector<std::int32_t> NumberEntry::readIntegers(int count, MoreOnTheLine more)
{
    std::vector<std::int32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(nextInteger(false, false));
    finishEntry(more, false);
    return values;
}

std::vector<std::int32_t>
NumberEntry::readOversAndBalls(const std::function<void(std::int32_t overs)>& ballsStillWanted)
{
    const std::int32_t overs = nextInteger(true, true);
    if (reader_.lineEnded()) ballsStillWanted(overs);
    const std::int32_t balls = nextInteger(true, false);
    finishEntry(MoreOnTheLine::dropped, false);
    return {overs, balls};
}

float NumberEntry::readReal(MoreOnTheLine more)
{
    const std::string token = nextToken();
    float value = 0.0f;
    if (!parseReal(token, value)) throw MalformedNumber(realFault(token));
    finishEntry(more, true);
    return value;
}
