#include "ground/free_form_reader.h"

#include <string>

namespace {

constexpr int endOfText = std::char_traits<char>::eof();

// A carriage return is taken as a blank so that files and pasted text with
// two-character line ends read the same.
bool isBlank(int c)
{
    return c == ' ' || c == '\t' || c == '\r';
}
bool isSeparator(int c)
{
    return isBlank(c) || c == '\n' || c == ',';
}

}  // namespace

int FreeFormReader::peek()
{
    std::streambuf* const buffer = in_.rdbuf();
    return buffer ? buffer->sgetc() : endOfText;
}

int FreeFormReader::take()
{
    std::streambuf* const buffer = in_.rdbuf();
    const int c = buffer ? buffer->sbumpc() : endOfText;
    if (c == endOfText) {
        midLine_ = false;
        return c;
    }
    midLine_ = c != '\n';
    // The entry is kept from its first character that is not a separator.
    if (!entry_.empty() || !(isBlank(c) || c == '\n')) {
        if (entry_.size() < longestEntryKept)
            entry_.push_back(static_cast<char>(c));
        else
            entryCut_ = true;
    }
    return c;
}

void FreeFormReader::readRestOfLine()
{
    while (midLine_ && take() != endOfText) {
    }
}

void FreeFormReader::keepRestOfLine()
{
    for (int c = peek(); c != endOfText && c != '\n'; c = peek()) {
        if (entry_.size() == longestEntryKept) {
            entryCut_ = true;
            break;
        }
        take();
    }
    while (!entryCut_ && !entry_.empty() && isBlank(entry_.back())) entry_.pop_back();
}

void FreeFormReader::beginEntry()
{
    separator_ = Separator::none;
    entry_.clear();
    entryCut_ = false;
}

FreeFormReader::Status FreeFormReader::next(std::string& token)
{
    for (;;) {
        const int c = peek();
        if (c == endOfText) return Status::endOfInput;
        if (c != ',') {
            if (!isBlank(c) && c != '\n') break;
            take();
            continue;
        }
        take();
        // A value ended by blanks or a line end is still parted from the
        // next by one comma; any other comma stands after an empty value.
        if (separator_ == Separator::owed) {
            separator_ = Separator::comma;
            continue;
        }
        const Status why = separator_ == Separator::comma ? Status::emptyValue : Status::leadingComma;
        keepRestOfLine();
        return why;
    }

    token.clear();
    while (!isSeparator(peek()) && peek() != endOfText) {
        if (token.size() == longestValue) return Status::overlongValue;
        token.push_back(static_cast<char>(take()));
    }
    // A run of blanks and at most one comma part this value from the next.
    while (isBlank(peek())) take();
    if (peek() == ',') {
        take();
        separator_ = Separator::comma;
    } else {
        separator_ = Separator::owed;
    }
    return Status::value;
}

bool FreeFormReader::lineEnded()
{
    while (isBlank(peek())) take();
    return peek() == '\n';
}

bool FreeFormReader::moreOnTheLine()
{
    while (isBlank(peek())) take();
    const int c = peek();
    if (c == endOfText || c == '\n') return false;
    keepRestOfLine();
    return true;
}

void FreeFormReader::finishLine()
{
    readRestOfLine();
    beginEntry();
}

bool FreeFormReader::readLine(std::string& line)
{
    readRestOfLine();
    line.clear();
    bool any = false;
    for (int c = take(); c != endOfText; c = take()) {
        any = true;
        if (c == '\n') break;
        if (line.size() < longestLineKept) line.push_back(static_cast<char>(c));
    }
    beginEntry();
    return any;
}
