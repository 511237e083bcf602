#pragma once
#include <cstdint>
#include <string>

// A whole number right-aligned in `width` positions; when its digits and sign
// need more room the field is filled with asterisks instead.
std::string integerField(std::int64_t value, int width);
