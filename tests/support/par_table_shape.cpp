/*
 * Checks the text of a par file line by line and returns the first fault found as a message.
 * parTableFault splits the text, compares the fixed top lines, then has ballCountOf turn each row
 * into a ball count, so that gaps and repeats show up as wrong steps between numbers.
 */
#include "support/par_table_shape.h"

#include <vector>

namespace {

const std::string heading = " Overs    Balls              Par Scores corresponding to wickets";
const std::string wicketRow = "                  0     1     2     3     4     5     6     7     8     9";
const std::string separator = " ";
// 13 characters for overs and balls, then ten wicket columns of 6.
constexpr std::size_t rowLength = 73;

bool digitOrBlank(char c)
{
    return c == ' ' || (c >= '0' && c <= '9');
}

// The ball count of a par row, or -1 when the line is not one.
int ballCountOf(const std::string& row)
{
    if (row.size() != rowLength || row.compare(0, 2, "  ") != 0 || row.compare(4, 6, "      ") != 0 ||
        row.compare(11, 2, "  ") != 0)
        return -1;
    // The tens digit of the overs may be blank. The ball digit stops at 5, because a sixth ball
    // completes the over and counts as ball 0 of the next.
    if (!digitOrBlank(row[2]) || row[3] < '0' || row[3] > '9' || row[10] < '0' || row[10] > '5') return -1;
    for (std::size_t w = 0; w < 10; ++w) {
        if (row[13 + 6 * w] != ' ') return -1;
        for (std::size_t i = 14 + 6 * w; i < 19 + 6 * w; ++i)
            if (!digitOrBlank(row[i]) && row[i] != '-' && row[i] != '*') return -1;
        // Values are right-aligned, so a column's last character must be filled; a wholly blank
        // column is refused.
        if (row[18 + 6 * w] == ' ') return -1;
    }
    const int over = (row[2] == ' ' ? 0 : row[2] - '0') * 10 + (row[3] - '0');
    // Over 12, ball 3 gives 12 * 6 + 3 = 75.
    return over * 6 + (row[10] - '0');
}

}  // namespace

std::string parTableFault(std::string_view name, const std::string& content)
{
    if (content.empty()) return "empty";
    // This also guarantees that the search for a line end in the loop below succeeds.
    if (content.back() != '\n') return "the last line has no line end";
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < content.size();) {
        const std::size_t end = content.find('\n', start);
        lines.push_back(content.substr(start, end - start));
        start = end + 1;
    }
    if (lines[0] != heading) return "no heading line";
    const bool perBall = name == "PARBALL";
    // A heading alone is a whole table for PAROVER, but PARBALL needs at least one par row.
    if (lines.size() == 1) return perBall ? "a heading line alone" : "";
    if (lines.size() < 3 || lines[1] != wicketRow || lines[2] != separator)
        return "no wicket-number row and separator line after the heading";
    if (perBall && lines.size() == 3) return "no par row";
    int previous = -1;
    for (std::size_t i = 3; i < lines.size(); ++i) {
        const int ballCount = ballCountOf(lines[i]);
        if (ballCount < 0) return "line " + std::to_string(i + 1) + " is not a par row: \"" + lines[i] + "\"";
        if (!perBall && ballCount % 6 != 0) return "a row of PAROVER is not at a completed over";
        // The first row may start at any count. After it PARBALL steps by 1, as from 0.5 (5) to
        // 1.0 (6), and PAROVER by 6.
        if (previous >= 0 && ballCount != previous + (perBall ? 1 : 6))
            return "rows do not follow one another at line " + std::to_string(i + 1);
        previous = ballCount;
    }
    return "";
}
