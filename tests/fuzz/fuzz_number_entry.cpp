// Fuzz target: whatever is typed at the console. The first byte chooses the
// order of the reads (answer, one or two integers, a real, a line wait); the
// rest is what the user typed. Every read either gives a value of the kind
// asked for or stops the program; every value the free-form reader splits
// off is judged by the integer and real parsers exactly as a reference
// reading by the C library judges it.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>

#include "driver/console.h"
#include "fuzz_check.h"
#include "ground/free_form_reader.h"
#include "ground/number_entry.h"
#include "ground/stop.h"
#include "support/stop_message.h"

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t digitsFrom(const std::string& s, std::size_t& pos)
{
    const std::size_t start = pos;
    while (pos < s.size() && isDigit(s[pos])) ++pos;
    return pos - start;
}

bool integerSyntax(const std::string& token)
{
    std::size_t pos = 0;
    if (pos < token.size() && (token[pos] == '+' || token[pos] == '-')) ++pos;
    return digitsFrom(token, pos) > 0 && pos == token.size();
}

bool realSyntax(const std::string& token)
{
    std::size_t pos = 0;
    if (pos < token.size() && (token[pos] == '+' || token[pos] == '-')) ++pos;
    std::size_t digits = digitsFrom(token, pos);
    if (pos < token.size() && token[pos] == '.') {
        ++pos;
        digits += digitsFrom(token, pos);
    }
    if (digits == 0) return false;
    if (pos < token.size() && (token[pos] == 'e' || token[pos] == 'E')) {
        ++pos;
        if (pos < token.size() && (token[pos] == '+' || token[pos] == '-')) ++pos;
        if (digitsFrom(token, pos) == 0) return false;
    }
    return pos == token.size();
}

void judgeInteger(const std::string& token)
{
    std::int32_t value = 12345;
    const bool accepted = parseInteger(token, value);
    bool expected = integerSyntax(token);
    long long reference = 0;
    if (expected) {
        errno = 0;
        reference = std::strtoll(token.c_str(), nullptr, 10);
        expected = errno == 0 && reference >= std::numeric_limits<std::int32_t>::min() &&
                   reference <= std::numeric_limits<std::int32_t>::max();
    }
    fuzzCheck(accepted == expected, "integer accepted or refused unlike the reference", token);
    if (accepted) fuzzCheck(value == reference, "integer value differs from the reference", token);
}

void judgeReal(const std::string& token)
{
    float value = 0.0f;
    const bool accepted = parseReal(token, value);
    // A decimal number is a number whatever its size; it is refused only
    // when it rounds beyond the largest single-precision value. One too
    // small to hold rounds to zero or a subnormal value, like strtof's.
    bool expected = realSyntax(token);
    float reference = 0.0f;
    if (expected) {
        reference = std::strtof(token.c_str(), nullptr);
        expected = std::isfinite(reference);
    }
    fuzzCheck(accepted == expected, "real accepted or refused unlike the reference", token);
    if (accepted) {
        fuzzCheck(std::isfinite(value), "real not finite", token);
        fuzzCheck(std::memcmp(&value, &reference, sizeof value) == 0, "real value differs from the reference", token);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const unsigned order = data[0];
    const std::string typed(reinterpret_cast<const char*>(data + 1), size - 1);

    // Every value the free-form reader splits off, judged on its own.
    {
        std::istringstream in(typed);
        FreeFormReader reader(in);
        std::string token;
        for (;;) {
            const auto status = reader.next(token);
            if (status == FreeFormReader::Status::endOfInput) break;
            if (status == FreeFormReader::Status::overlongValue)
                fuzzCheck(token.size() == FreeFormReader::longestValue, "an overlong value not cut where refused",
                          token);
            if (status != FreeFormReader::Status::value) {
                fuzzCheck(reader.entryTyped().size() <= FreeFormReader::longestEntryKept,
                          "more of an entry kept than a message needs", reader.entryTyped());
                reader.finishLine();
                continue;
            }
            fuzzCheck(token.size() <= FreeFormReader::longestValue, "a value longer than any number", token);
            fuzzCheck(!token.empty(), "empty value token", token);
            fuzzCheck(token.find_first_of(" ,\n\r\t") == std::string::npos, "separator inside a value", token);
            judgeInteger(token);
            judgeReal(token);
        }
    }

    // The console reads in the chosen order until the input is used up.
    std::istringstream in(typed);
    std::ostringstream out;
    Console console(in, out);
    try {
        for (int read = 0;; read = (read + 1) % 4) {
            switch ((order >> (2 * read)) & 3u) {
            case 0: {
                const char answer = console.readAnswer();
                fuzzCheck(answer != '\n', "an answer holds a line end", std::string(1, answer));
                break;
            }
            case 1: {
                const auto values = console.readIntegers(read % 2 ? 2 : 1);
                fuzzCheck(values.size() == static_cast<std::size_t>(read % 2 ? 2 : 1), "wrong number of integers",
                          typed);
                break;
            }
            case 2:
                fuzzCheck(std::isfinite(console.readReal()), "a real entry gave no finite number", typed);
                break;
            default:
                console.lineWait();
                break;
            }
        }
    } catch (const StopProgram& stop) {
        const std::string fault = stopMessageFault(stop.what(), typed);
        fuzzCheck(fault.empty(), ("stop message: " + fault).c_str(), stop.what());
    }
    return 0;
}
