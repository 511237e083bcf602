// karvo-case: a case as JSON in, its outcome as JSON out, for scripts and
// batches (docs/case-format.md).
//
//   karvo-case [--no-par-tables] [--calibration PATH] [--par-files | --par-folder DIR] [CASE.json]
//   karvo-case --lines [--no-par-tables] [--calibration PATH] [IN.jsonl]
//
// Exit status: 0 every case computed; 1 a case refused (its error object
// written in its place); 2 a wrong command line, an input that cannot be
// read or (one case) is not JSON; 3 PARBALL and PAROVER could not be
// written (both keep what they held).

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <variant>

#include "case_json.h"
#include "driver/par_files.h"
#include "driver/standard_streams.h"
#include "ground/stop.h"
#include "karvo/case.h"

namespace {

constexpr int computed = 0;
constexpr int refused = 1;
constexpr int usageFault = 2;
constexpr int parFilesFault = 3;

constexpr const char* workingDirectory = ".";

constexpr std::string_view usage =
    "usage: karvo-case [--no-par-tables] [--calibration PATH] [--par-files | --par-folder DIR] [CASE.json]\n"
    "       karvo-case --lines [--no-par-tables] [--calibration PATH] [CASES.jsonl]\n"
    "Reads a case as JSON (from the file, else standard input) and writes its outcome as JSON.\n"
    "  --calibration PATH  read the calibration file at PATH for every case that names none\n"
    "  --par-files       also write PARBALL and PAROVER into the working directory\n"
    "  --par-folder DIR  also write PARBALL and PAROVER into DIR\n"
    "  --lines           one case per line in, one outcome or error per line out\n"
    "  --no-par-tables   leave the par tables and the files' text out of each outcome\n"
    "Exit status: 0 computed, 1 a case refused, 2 usage or unreadable input, 3 par files not written.\n";

struct Options {
    bool lines = false;
    bool parTables = true;
    std::optional<std::string> parFolder;
    std::optional<std::string> input;
    std::string calibrationFile;  // for the cases that name none
};

std::optional<Options> readOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--lines") {
            options.lines = true;
        } else if (arg == "--no-par-tables") {
            options.parTables = false;
        } else if (arg == "--par-files") {
            options.parFolder.emplace(workingDirectory);
        } else if (arg == "--calibration" && i + 1 < argc && argv[i + 1][0] != '\0') {
            options.calibrationFile = argv[++i];
        } else if (arg == "--par-folder" && i + 1 < argc) {
            options.parFolder.emplace(argv[++i]);
        } else if (arg == "--help" || arg == "-h") {
            std::cout << usage;
            std::exit(computed);
        } else if ((arg.empty() || arg.front() != '-' || arg == "-") && !options.input) {
            options.input.emplace(arg);
        } else {
            return std::nullopt;
        }
    }
    // One pair of par files holds one case's tables.
    if (options.lines && options.parFolder) return std::nullopt;
    return options;
}

// One case from its text: its outcome or its error object, and the status
// it earns.
std::pair<nlohmann::ordered_json, int> computeOne(std::string_view text, const Options& options,
                                                  std::optional<karvo::Outcome>* kept = nullptr)
{
    auto read = caseFromText(text);
    if (const auto* error = std::get_if<JsonEntryError>(&read))
        return {errorToJson(*error), isTextError(*error) && !options.lines ? usageFault : refused};
    karvo::Case& match = std::get<karvo::Case>(read);
    if (match.calibrationFile.empty()) match.calibrationFile = options.calibrationFile;
    const karvo::Answer answer = karvo::computeCase(match);
    if (const auto* refusal = std::get_if<karvo::Refusal>(&answer))
        return {errorToJson(refusal->entry, refusal->reason, refusal->consoleRule), refused};
    const auto& outcome = std::get<karvo::Outcome>(answer);
    if (kept) *kept = outcome;
    return {outcomeToJson(outcome, options.parTables), computed};
}

enum class LineRead { line, tooLong, end };

// One line without its line end, holding at most `most` bytes of it: the
// rest of a longer line is read and dropped, so that no line can claim more
// memory than a case may take.
LineRead readLine(std::streambuf& in, std::string& line, std::size_t most)
{
    line.clear();
    bool tooLong = false;
    int c = in.sbumpc();
    if (c == std::char_traits<char>::eof()) return LineRead::end;
    for (; c != std::char_traits<char>::eof() && c != '\n'; c = in.sbumpc()) {
        if (line.size() < most)
            line.push_back(static_cast<char>(c));
        else
            tooLong = true;
    }
    return tooLong ? LineRead::tooLong : LineRead::line;
}

int runLines(std::istream& in, const Options& options)
{
    int status = computed;
    std::string line;
    std::string out;
    for (long number = 1;; ++number) {
        const LineRead read = readLine(*in.rdbuf(), line, largestCaseBytes);
        if (read == LineRead::end) break;
        if (read == LineRead::line && line.find_first_not_of(" \t\r") == std::string::npos) continue;
        auto [output, caseStatus] =
            read == LineRead::tooLong ? std::pair{errorToJson(caseTooLarge()), refused} : computeOne(line, options);
        // An error says which line of the batch it answers; a place in the
        // line is its column.
        if (caseStatus != computed) {
            status = refused;
            output["error"]["line"] = number;
        }
        out = output.dump();
        out += '\n';
        std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
    }
    return status;
}

// The whole input, holding at most one byte more than a case may take.
std::string readBounded(std::istream& in)
{
    std::string text(largestCaseBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

int runOne(std::istream& in, const Options& options)
{
    const std::string text = readBounded(in);
    if (in.bad()) {
        std::cerr << "karvo-case: the input could not be read\n";
        return usageFault;
    }
    std::optional<karvo::Outcome> outcome;
    auto [output, status] = computeOne(text, options, &outcome);
    std::cout << output.dump() << '\n';
    if (status == usageFault) std::cerr << "karvo-case: " << output["error"]["reason"].get<std::string>() << '\n';
    if (!outcome || !options.parFolder) return status;
    // A case whose tables were never written (team-2 given no overs) leaves
    // both files empty: the tables of an earlier case must not pass for its
    // own.
    try {
        DiskParScoreFiles files(*options.parFolder);
        files.open(parBallFileName);
        files.open(parOverFileName);
        files.replace({{parBallFileName, outcome->parBall}, {parOverFileName, outcome->parOver}});
    } catch (const StopProgram& stop) {
        std::cerr << "karvo-case: " << stop.what() << '\n';
        return parFilesFault;
    }
    return status;
}

// Why the input file cannot be read, or "" when it can be opened.
std::string unreadable(const std::string& path)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return "it is a folder";
    errno = 0;
    std::ifstream probe(path, std::ios::binary);
    if (!probe) return errno != 0 ? std::strerror(errno) : "it cannot be opened";
    return "";
}

}  // namespace

int main(int argc, char** argv)
{
    settleStandardStreams();
    const std::optional<Options> options = readOptions(argc, argv);
    if (!options) {
        std::cerr << usage;
        return usageFault;
    }
    std::ifstream file;
    std::istream* in = &std::cin;
    if (options->input && *options->input != "-") {
        if (const std::string why = unreadable(*options->input); !why.empty()) {
            const std::string reason = "cannot read the input file " + *options->input + ": " + why;
            std::cout << errorToJson("", reason).dump() << '\n';
            std::cerr << "karvo-case: " << reason << '\n';
            return usageFault;
        }
        file.open(*options->input, std::ios::binary);
        in = &file;
    }
    const int status = options->lines ? runLines(*in, *options) : runOne(*in, *options);
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "karvo-case: cannot write to standard output\n";
        return usageFault;
    }
    return status;
}
