#pragma once
// Counting in what a program wrote.

#include <algorithm>
#include <string>

// Line ends in `text`.
inline int lineCount(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Occurrences of `what` in `text`, overlapping ones too.
inline int occurrences(const std::string& text, const std::string& what)
{
    int count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}
