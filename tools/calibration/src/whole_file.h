// Reading a file whole, and writing one so that it is either all there or
// untouched.
#pragma once

#include <string>

// Throws std::runtime_error when the file cannot be read.
std::string readWholeFile(const std::string& path);

// Writes `text` to a temporary file beside `path` and renames it over
// `path`: a failed write leaves whatever was at `path` as it was, never half
// a file. Throws std::runtime_error when the text cannot be written.
void writeWholeFile(const std::string& path, const std::string& text);
