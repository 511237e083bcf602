#pragma once
// The text console every dialogue is made of. Text lines get one leading
// blank; formatted output is built from line breaks, blank runs, literal text
// and integer fields; a prompt is formatted output left open for the answer.
// Reads are line based and the output is flushed before each one.

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ground/number_entry.h"

// The stop when the dialogue cannot be written (a full disk, a closed
// standard output).
constexpr const char* outputLostMessage = "Cannot write to standard output; the program stops.";

class Console {
public:
    Console(std::istream& in, std::ostream& out) : out_(out), entry_(in) {}

    // Whether the answers are typed at a terminal. There a malformed number
    // is explained and its question asked again, overs typed without their
    // balls are followed by a question for the balls, and the end of the
    // input (Ctrl-D) ends the prompt's line before the program stops. From a
    // file or a pipe a malformed number stops the program, so that a
    // script's answers can never slip out of step with the questions, and
    // nothing is written that the answers did not ask for.
    void answersTypedAtTerminal(bool typed) { atTerminal_ = typed; }

    // Output kinds.
    void writeTextLine(std::string_view text);
    void spacerLine() { writeTextLine(" "); }
    void clearScreen();

    // Items of a formatted output or prompt; endLine() closes a formatted
    // output, a prompt is simply left open.
    Console& lineBreak(int count = 1);
    Console& blanks(int count);
    Console& text(std::string_view literal);
    Console& field(std::int64_t value, int width);
    void endLine();

    // Input kinds.
    void lineWait();
    char readAnswer();
    std::int32_t readInteger(MoreOnTheLine more = MoreOnTheLine::dropped);
    std::vector<std::int32_t> readIntegers(int count);
    std::vector<std::int32_t> readOversAndBalls();
    float readReal(MoreOnTheLine more = MoreOnTheLine::dropped);

    void waitForEnter(std::string_view waitText);

private:
    // Flushes the output and stops the program when it could not be written.
    void flushBeforeRead();
    // Writes `text`, keeping the line it makes.
    void put(std::string_view text);
    // The message about a malformed number, then its question once more.
    void askAgain(const MalformedNumber& malformed);
    // One answer read by `read`, asked again or stopped as the input
    // allows.
    template <typename Read>
    auto answer(Read read) -> decltype(read());

    std::ostream& out_;
    NumberEntry entry_;
    bool atTerminal_ = false;
    // Whether the last read was made behind a prompt, on the line it left
    // open.
    bool promptOpen_ = false;
    // The question being asked: the lines written since the last read and
    // the last empty line, and the prompt's line so far.
    std::string questionLines_;
    std::string questionLine_;
    std::string question_;  // as it stood at the last read
};

// One yes/no question, as the texts written exactly as they stand (line ends
// included): what comes before the prompt each time it is asked, the prompt
// itself, what follows every answer, and the complaint after an answer that
// is neither yes nor no.
struct YesNoQuestion {
    std::string_view lead;
    std::string_view prompt;
    std::string_view afterAnswer;
    std::string_view complaint;
};

// Asks until the first character typed is Y, y, N or n; true for yes.
bool askYesNo(Console& console, const YesNoQuestion& question);
