#include "csv_table.h"

#include <charconv>
#include <stdexcept>

namespace calib {

std::vector<std::string> splitCsvLine(const std::string& line) {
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

CsvTable::CsvTable(const std::string& path) : reader_(path), path_(path) {
    std::string header;
    do {
        if (!reader_.next(header)) {
            throw std::runtime_error("no header line in " + path);
        }
    } while (!header.empty() && header[0] == '#');
    const std::vector<std::string> names = splitCsvLine(header);
    for (std::size_t i = 0; i < names.size(); ++i) {
        columns_.emplace(names[i], i);
    }
}

bool CsvTable::next() {
    while (reader_.next(line_)) {
        if (line_.empty()) {
            continue;
        }
        // Fast path: most rows carry no quotes.
        if (line_.find('"') == std::string::npos) {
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
        if (fields_.size() < columns_.size()) {
            fields_.resize(columns_.size());
        }
        return true;
    }
    return false;
}

std::size_t CsvTable::column(const std::string& name) const {
    const auto found = columns_.find(name);
    if (found == columns_.end()) {
        throw std::runtime_error("column " + name + " missing in " + path_);
    }
    return found->second;
}

const std::string& CsvTable::field(std::size_t index) const { return fields_.at(index); }

int CsvTable::intField(std::size_t index, int fallback) const {
    const std::string& text = fields_.at(index);
    int value = fallback;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? value : fallback;
}

double CsvTable::doubleField(std::size_t index, double fallback) const {
    const std::string& text = fields_.at(index);
    double value = fallback;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? value : fallback;
}

}  // namespace calib
