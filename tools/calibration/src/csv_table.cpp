/*
 * Reads a comma-separated table row by row, holding each row to the header and each number to its
 * whole field. The constructor maps the header's names to positions; next() then replaces the
 * current row, which field() and the number readers look into. A caller looks up its columns once,
 * calls next() before reading fields, and keeps no reference from field() past the following
 * next().
 */
#include "csv_table.h"

#include <charconv>
#include <stdexcept>

// Walks the line with one flag for being inside quotes, so a comma splits just outside them:
// a,"b,""c""" gives a and b,"c". The last field has no comma after it and is added at the end, so
// an empty line gives one empty field.
std::vector<std::string> splitCsvLine(const std::string& line)
{
    std::vector<std::string> fields;
    std::string current;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < line.size() && line[i + 1] == '"') {
                    current.push_back('"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                current.push_back(c);
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    fields.push_back(current);
    return fields;
}

CsvTable::CsvTable(const std::string& path) : reader_(path), path_(path)
{
    std::string header;
    do {
        if (!reader_.next(header)) {
            throw std::runtime_error("no header line in " + path);
        }
        // Comment lines are counted too, so that the line number in an error matches the file.
        ++lineNumber_;
    } while (!header.empty() && header[0] == '#');
    const std::vector<std::string> names = splitCsvLine(header);
    for (std::size_t i = 0; i < names.size(); ++i) {
        columns_.emplace(names[i], i);
    }
}

bool CsvTable::next()
{
    while (reader_.next(line_)) {
        ++lineNumber_;
        if (line_.empty()) {
            continue;
        }
        // Fast path: most rows carry no quotes.
        if (line_.find('"') == std::string::npos) {
            // Must split as splitCsvLine does: "a,,b" gives three fields with an empty middle one,
            // and a trailing comma gives an empty last field.
            fields_.clear();
            std::size_t start = 0;
            for (;;) {
                const std::size_t comma = line_.find(',', start);
                if (comma == std::string::npos) {
                    fields_.emplace_back(line_, start);
                    break;
                }
                fields_.emplace_back(line_, start, comma - start);
                start = comma + 1;
            }
        } else {
            fields_ = splitCsvLine(line_);
        }
        // After this check an index from column() is within every row handed out.
        if (fields_.size() != columns_.size()) {
            throw std::runtime_error(path_ + ":" + std::to_string(lineNumber_) + ": " + std::to_string(fields_.size()) +
                                     " fields where the header names " + std::to_string(columns_.size()));
        }
        return true;
    }
    return false;
}

std::size_t CsvTable::column(const std::string& name) const
{
    const auto found = columns_.find(name);
    if (found == columns_.end()) {
        throw std::runtime_error("column " + name + " missing in " + path_);
    }
    return found->second;
}

const std::string& CsvTable::field(std::size_t index) const
{
    return fields_.at(index);
}

namespace {

// The whole of `text` as a number of type T.
template <typename T>
bool parseWhole(const std::string& text, T& value)
{
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars skips no leading space and takes no plus sign, so " 12" and "+12" are refused.
    // "12x" stops short of the end, and a number too large for T sets ec.
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

}  // namespace

void CsvTable::fail(std::size_t index, const std::string& what) const
{
    throw std::runtime_error(path_ + ":" + std::to_string(lineNumber_) + ":" + std::to_string(index + 1) + ": " + what);
}

int CsvTable::intField(std::size_t index) const
{
    int value = 0;
    if (!parseWhole(field(index), value)) {
        fail(index, "\"" + field(index) + "\" is not a whole number");
    }
    return value;
}

int CsvTable::intFieldOr(std::size_t index, int absent) const
{
    // Just an empty field counts as absent; malformed text still throws through intField.
    return field(index).empty() ? absent : intField(index);
}

double CsvTable::doubleField(std::size_t index) const
{
    double value = 0.0;
    if (!parseWhole(field(index), value)) {
        fail(index, "\"" + field(index) + "\" is not a number");
    }
    return value;
}
