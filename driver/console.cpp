#include "driver/console.h"

#include <string>

#include "ground/integer_field.h"
#include "ground/stop.h"

namespace {
constexpr int clearScreenLineBreaks = 36;  // plus the closing line end: 37 empty lines
}

void Console::flushBeforeRead()
{
    // An official logging the session to a full disk must not lose the
    // target without a word.
    out_.flush();
    if (!out_) throw StopProgram(outputLostMessage);
    // The echo of the answer's Enter key ends the prompt's line.
    question_ = questionLines_ + questionLine_;
    questionLines_.clear();
    questionLine_.clear();
}

void Console::put(std::string_view text)
{
    out_ << text;
    for (const char c : text) {
        if (c != '\n') {
            questionLine_ += c;
            continue;
        }
        // An empty line parts one question from what came before it.
        if (questionLine_.find_first_not_of(' ') == std::string::npos)
            questionLines_.clear();
        else
            questionLines_ += questionLine_ + '\n';
        questionLine_.clear();
    }
}

void Console::askAgain(const MalformedNumber& malformed)
{
    entry_.dropRestOfLine();
    const std::string question = question_;
    spacerLine();
    writeTextLine("  " + malformed.fault() + "; please enter it again.");
    spacerLine();
    put(question);
}

void Console::writeTextLine(std::string_view text)
{
    put(" ");
    put(text);
    put("\n");
}

void Console::clearScreen()
{
    lineBreak(clearScreenLineBreaks);
    endLine();
}

Console& Console::lineBreak(int count)
{
    for (int i = 0; i < count; ++i) put("\n");
    return *this;
}

Console& Console::blanks(int count)
{
    put(std::string(static_cast<std::size_t>(count), ' '));
    return *this;
}

Console& Console::text(std::string_view literal)
{
    put(literal);
    return *this;
}

Console& Console::field(std::int64_t value, int width)
{
    put(integerField(value, width));
    return *this;
}

void Console::endLine()
{
    put("\n");
}

void Console::lineWait()
{
    flushBeforeRead();
    entry_.readLine();
}

char Console::readAnswer()
{
    flushBeforeRead();
    const std::string line = entry_.readLine();
    return line.empty() ? ' ' : line.front();
}

std::int32_t Console::readInteger()
{
    return readIntegers(1).front();
}

std::vector<std::int32_t> Console::readIntegers(int count)
{
    for (;;) {
        flushBeforeRead();
        try {
            return entry_.readIntegers(count);
        } catch (const MalformedNumber& malformed) {
            if (!askAgain_) throw;
            askAgain(malformed);
        }
    }
}

float Console::readReal()
{
    for (;;) {
        flushBeforeRead();
        try {
            return entry_.readReal();
        } catch (const MalformedNumber& malformed) {
            if (!askAgain_) throw;
            askAgain(malformed);
        }
    }
}

void Console::waitForEnter(std::string_view waitText)
{
    writeTextLine(waitText);
    lineWait();
}

bool askYesNo(Console& console, const YesNoQuestion& question)
{
    for (;;) {
        console.text(question.lead).text(question.prompt);
        const char answer = console.readAnswer();
        console.text(question.afterAnswer);
        if (answer == 'Y' || answer == 'y') return true;
        if (answer == 'N' || answer == 'n') return false;
        console.text(question.complaint);
    }
}
