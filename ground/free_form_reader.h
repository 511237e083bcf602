#pragma once
// Splits line-based text into values the way both the console entries and
// the calibration file are written: values separated by blanks, by a comma
// (blanks or line ends before it, blanks after it) or by line ends, empty
// lines passed over, and a finished entry or record dropping whatever
// remains of its last line.
//
// The text is read a character at a time and only what an entry needs is
// kept, so input of any length is read in bounded memory: a value longer
// than any number is refused as soon as it is seen to be, and the rest of a
// line is read and dropped.

#include <cstddef>
#include <istream>
#include <string>

class FreeFormReader {
public:
    enum class Status {
        value,
        endOfInput,
        emptyValue,     // a comma right after the comma that ended a value
        leadingComma,   // a comma before the first value of the entry
        overlongValue,  // more than longestValue characters without a separator
    };

    // No number needs more characters than this (the exact decimal form of
    // a single-precision value has at most 112 significant digits).
    static constexpr std::size_t longestValue = 128;
    // A whole line is only ever looked at for its first character.
    static constexpr std::size_t longestLineKept = 256;
    // What is kept of an entry as typed, for a message about it.
    static constexpr std::size_t longestEntryKept = 64;

    explicit FreeFormReader(std::istream& in) : in_(in) {}

    // The next value into `token`, or why there is none. With overlongValue
    // `token` holds the first longestValue characters of the value.
    Status next(std::string& token);
    // After a value: whether its line ends with it (blanks and one comma
    // aside), so that a value still wanted can only come on a later line.
    bool lineEnded();
    // After the last value of an entry: whether anything but blanks follows
    // it on its line. If so, the entry as typed runs on to the end of that
    // line (entryTyped()).
    bool moreOnTheLine();
    // Drops the rest of the current line; the next value begins an entry.
    void finishLine();
    // The start of one whole line as typed (at most longestLineKept
    // characters; the rest is read and dropped); false at the end of input.
    bool readLine(std::string& line);

    // The current entry as typed so far, from its first character that is
    // not a blank or line end (at most longestEntryKept characters), and
    // whether more was typed. After emptyValue or leadingComma it runs on
    // to the end of the line of the offending comma.
    const std::string& entryTyped() const { return entry_; }
    bool entryCut() const { return entryCut_; }

private:
    enum class Separator { none, comma, owed };

    int peek();
    int take();
    void readRestOfLine();
    // Takes the rest of the line into the entry, as far as a message shows
    // it: an endless line must not keep the program from stopping.
    void keepRestOfLine();
    void beginEntry();

    std::istream& in_;
    // Whether characters of a line have been taken but not its line end.
    bool midLine_ = false;
    // What parts the last value from the next: nothing yet in this entry, a
    // comma already taken, or blanks and line ends so far, after which one
    // comma is still a separator.
    Separator separator_ = Separator::none;
    std::string entry_;
    bool entryCut_ = false;
};
