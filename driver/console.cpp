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
    promptOpen_ = !questionLine_.empty();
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

template <typename Read>
auto Console::answer(Read read) -> decltype(read())
{
    for (;;) {
        flushBeforeRead();
        try {
            return read();
        } catch (const MalformedNumber& malformed) {
            if (!atTerminal_) throw;
            askAgain(malformed);
        } catch (const InputEnded&) {
            // Ctrl-D behind a prompt echoes no line end: the message that
            // the program stops goes on a line of its own.
            if (atTerminal_ && promptOpen_) {
                out_ << '\n';
                out_.flush();
            }
            throw;
        }
    }
}

void Console::lineWait()
{
    answer([this] { return entry_.readLine(); });
}

char Console::readAnswer()
{
    const std::string line = answer([this] { return entry_.readLine(); });
    return line.empty() ? ' ' : line.front();
}

std::int32_t Console::readInteger(MoreOnTheLine more)
{
    return answer([this, more] { return entry_.readIntegers(1, more); }).front();
}

std::vector<std::int32_t> Console::readIntegers(int count)
{
    return answer([this, count] { return entry_.readIntegers(count); });
}

std::vector<std::int32_t> Console::readOversAndBalls()
{
    return answer([this] {
        return entry_.readOversAndBalls([this](std::int32_t overs) {
            // At a terminal overs alone would wait without a word for the
            // balls, and the next answer typed would be taken for them.
            if (!atTerminal_) return;
            out_ << "  " << overs << " overs and how many balls (0 for none)->";
            out_.flush();
            if (!out_) throw StopProgram(outputLostMessage);
            promptOpen_ = true;
        });
    });
}

float Console::readReal(MoreOnTheLine more)
{
    return answer([this, more] { return entry_.readReal(more); });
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
