// A reader for the comma-separated tables of the match data: a header line
// naming the columns, quoted fields allowed. Reading is strict: a row with
// another number of fields than the header names, or a field that is not the
// number asked for, stops the reading with the file, line and column.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gz_line_reader.h"

// Splits one CSV line into fields; double quotes enclose fields that hold
// commas, and "" inside quotes is one quote.
std::vector<std::string> splitCsvLine(const std::string& line);

class CsvTable {
public:
    // Opens `path` (plain or .gz) and reads its header line. Lines starting
    // with '#' before the header are skipped as comments.
    explicit CsvTable(const std::string& path);

    // Next data row; false at the end.
    bool next();

    // Index of a column by its header name; throws if absent.
    std::size_t column(const std::string& name) const;

    const std::string& field(std::size_t index) const;
    // A whole number or a decimal number filling the whole field.
    int intField(std::size_t index) const;
    double doubleField(std::size_t index) const;
    // As intField, but an empty field is `absent`.
    int intFieldOr(std::size_t index, int absent) const;

private:
    // Throws naming the file, the line and the 1-based column of `index`.
    [[noreturn]] void fail(std::size_t index, const std::string& what) const;

    GzLineReader reader_;
    std::string path_;
    long lineNumber_ = 0;
    std::string line_;
    std::vector<std::string> fields_;
    std::map<std::string, std::size_t> columns_;
};
