#include "ground/integer_field.h"

#include <charconv>

std::string integerField(std::int64_t value, int width)
{
    // The digits written in place: the par tables hold thousands of fields,
    // and a case without them asked for is computed thousands of times a
    // second.
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    const auto length = static_cast<std::size_t>(written.ptr - digits);
    const auto room = static_cast<std::size_t>(width);
    if (length > room) return std::string(room, '*');
    std::string field(room - length, ' ');
    field.append(digits, length);
    return field;
}
