#pragma once
// Whether the text of PARBALL or PAROVER is one whole par score table: the
// heading line, then (when any row follows) the wicket-number row and the
// separator line, then par rows of consecutive balls (PARBALL) or consecutive
// completed overs (PAROVER), every line ended. A table cut short anywhere but
// at a row boundary, or holding lines of two tables, is not.

#include <string>
#include <string_view>

// Empty when `content` is a whole table for the file `name`, otherwise what
// is wrong with it.
std::string parTableFault(std::string_view name, const std::string& content);
