// A minimal reader for the comma-separated tables of the match data:
// a header line naming the columns, quoted fields allowed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gz_line_reader.h"

namespace calib {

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
    int intField(std::size_t index, int fallback = 0) const;
    double doubleField(std::size_t index, double fallback = 0.0) const;

private:
    GzLineReader reader_;
    std::string path_;
    std::string line_;
    std::vector<std::string> fields_;
    std::map<std::string, std::size_t> columns_;
};

}  // namespace calib
