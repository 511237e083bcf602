#include "ground/integer_field.h"

std::string integerField(std::int64_t value, int width)
{
    const std::string digits = std::to_string(value);
    const auto room = static_cast<std::size_t>(width);
    if (digits.size() > room) return std::string(room, '*');
    return std::string(room - digits.size(), ' ') + digits;
}
