/*
 * Escapes typed text byte by byte and quotes it, stopping before the shown form outgrows its
 * limit.
 */
#include "ground/quoted_entry.h"

namespace {

std::string shownByte(char c)
{
    if (c == '"' || c == '\\') return std::string{'\\', c};
    if (c == '\n') return "\\n";
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f) return std::string(1, c);
    const char* const hex = "0123456789abcdef";
    return std::string{'\\', 'x', hex[byte >> 4], hex[byte & 0xf]};
}

}  // namespace

std::string quotedEntry(std::string_view typed, bool more)
{
    std::string shown;
    bool cut = more;
    for (const char c : typed) {
        const std::string one = shownByte(c);
        // Measured by whole escapes, so none is split: after 39 characters, a two-character \"
        // would make 41 and is left out.
        if (shown.size() + one.size() > longestQuotedEntry) {
            cut = true;
            break;
        }
        shown += one;
    }
    return "\"" + shown + "\"" + (cut ? "..." : "");
}
