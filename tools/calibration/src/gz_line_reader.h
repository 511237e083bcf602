// Line-by-line reading of plain or gzip-compressed text files through zlib.
#pragma once

#include <string>

#include <zlib.h>

// Reads a text file line by line; a ".gz" file is inflated on the fly
// (zlib reads uncompressed files transparently too). Line ends ("\n" or
// "\r\n") are stripped. Throws std::runtime_error when the file cannot be
// opened or is corrupt.
class GzLineReader {
public:
    explicit GzLineReader(const std::string& path);
    ~GzLineReader();
    GzLineReader(const GzLineReader&) = delete;
    GzLineReader& operator=(const GzLineReader&) = delete;

    // Next line into `line`; false at the end of the file.
    bool next(std::string& line);

private:
    gzFile file_ = nullptr;
    std::string path_;
    std::string buffer_;
    std::size_t pos_ = 0;
    bool eof_ = false;

    bool fill();
};
