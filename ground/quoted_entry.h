#pragma once
// How a stop message shows what the user typed: between double quotes, each
// byte that is not printable ASCII as \xNN (a line end as \n), a double quote
// or backslash with a backslash before it, so that no control byte or escape
// sequence reaches the terminal and a NUL cannot end the message early. At
// most `longestQuotedEntry` characters are shown; three dots after the
// closing quote mark an entry that was cut.

#include <cstddef>
#include <string>
#include <string_view>

constexpr std::size_t longestQuotedEntry = 40;

// `typed` quoted; `more` says that more was typed than `typed` holds.
std::string quotedEntry(std::string_view typed, bool more = false);
