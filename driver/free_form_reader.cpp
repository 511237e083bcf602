#include "driver/free_form_reader.h"

namespace {
// A carriage return is taken as a blank so that files and pasted text with
// two-character line ends read the same.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
}

FreeFormReader::Status FreeFormReader::next(std::string& token)
{
    for (;;) {
        if (!haveLine_) {
            if (!std::getline(in_, line_)) return Status::endOfInput;
            pos_ = 0;
            haveLine_ = true;
        }
        while (pos_ < line_.size() && isBlank(line_[pos_])) ++pos_;
        if (pos_ == line_.size()) {
            haveLine_ = false;
            continue;
        }
        if (line_[pos_] == ',') return Status::emptyValue;
        const std::size_t start = pos_;
        while (pos_ < line_.size() && !isBlank(line_[pos_]) && line_[pos_] != ',') ++pos_;
        token = line_.substr(start, pos_ - start);
        // A run of blanks and at most one comma part this value from the next.
        while (pos_ < line_.size() && isBlank(line_[pos_])) ++pos_;
        if (pos_ < line_.size() && line_[pos_] == ',') ++pos_;
        return Status::value;
    }
}

bool FreeFormReader::readLine(std::string& line)
{
    haveLine_ = false;
    return static_cast<bool>(std::getline(in_, line));
}
