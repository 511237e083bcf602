#pragma once
// Whole files read and written byte for byte, for the tests that run the
// real programs in scratch folders.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::string contentOf(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

inline void write(const std::filesystem::path& path, const std::string& content)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << content;
}
