/*
 * Reads a file through zlib in chunks of 64 KiB into a buffer, from which next cuts lines, calling
 * fill whenever no line end is left.
 */
#include "gz_line_reader.h"

#include <stdexcept>

GzLineReader::GzLineReader(const std::string& path) : path_(path)
{
    file_ = gzopen(path.c_str(), "rb");
    if (file_ == nullptr) {
        throw std::runtime_error("cannot open " + path);
    }
    gzbuffer(file_, 1 << 18);
}

GzLineReader::~GzLineReader()
{
    if (file_ != nullptr) {
        gzclose(file_);
    }
}

bool GzLineReader::fill()
{
    if (eof_) {
        return false;
    }
    // Drops the text already handed out, so the buffer does not grow with the file; pos_ must go
    // back to 0 with it.
    buffer_.erase(0, pos_);
    pos_ = 0;
    char chunk[1 << 16];
    const int got = gzread(file_, chunk, sizeof chunk);
    if (got < 0) {
        int code = 0;
        const char* message = gzerror(file_, &code);
        throw std::runtime_error("error reading " + path_ + ": " + message);
    }
    if (got == 0) {
        eof_ = true;
        return false;
    }
    buffer_.append(chunk, static_cast<std::size_t>(got));
    return true;
}

bool GzLineReader::next(std::string& line)
{
    for (;;) {
        const std::size_t end = buffer_.find('\n', pos_);
        if (end != std::string::npos) {
            line.assign(buffer_, pos_, end - pos_);
            pos_ = end + 1;
            break;
        }
        if (!fill()) {
            // A last line without a line end is still returned, while a file that ends in one
            // yields no extra empty line.
            if (pos_ >= buffer_.size()) {
                return false;
            }
            line.assign(buffer_, pos_, std::string::npos);
            pos_ = buffer_.size();
            break;
        }
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}
