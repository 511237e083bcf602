// karvo-case: a case as JSON in, its outcome as JSON out, for scripts and
// batches (docs/case-format.md).
//
//   karvo-case [--par-files | --par-folder DIR] [CASE.json]
//   karvo-case --lines [IN.jsonl]
//
// Exit status: 0 every case computed; 1 a case refused (its error object
// written in its place); 2 a wrong command line, an input that cannot be
// read or (one case) is not JSON; 3 PARBALL and PAROVER could not be
// written (both keep what they held).

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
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
    "usage: karvo-case [--par-files | --par-folder DIR] [CASE.json]\n"
    "       karvo-case --lines [CASES.jsonl]\n"
    "Reads a case as JSON (from the file, else standard input) and writes its outcome as JSON.\n"
    "  --par-files       also write PARBALL and PAROVER into the working directory\n"
    "  --par-folder DIR  also write PARBALL and PAROVER into DIR\n"
    "  --lines           one case per line in, one outcome or error per line out\n"
    "Exit status: 0 computed, 1 a case refused, 2 usage or unreadable input, 3 par files not written.\n";

struct Options {
    bool lines = false;
    std::optional<std::string> parFolder;
    std::optional<std::string> input;
};

std::optional<Options> readOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--lines") {
            options.lines = true;
        } else if (arg == "--par-files") {
            options.parFolder.emplace(workingDirectory);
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

// One case: its outcome or its error object, and the status it earns.
std::pair<nlohmann::ordered_json, int> computeOne(const nlohmann::ordered_json& input,
                                                  std::optional<karvo::Outcome>* kept = nullptr)
{
    karvo::Case match;
    try {
        match = caseFromJson(input);
    } catch (const JsonEntryError& error) {
        return {errorToJson(error.entry, error.reason), refused};
    }
    const karvo::Answer answer = karvo::computeCase(match);
    if (const auto* refusal = std::get_if<karvo::Refusal>(&answer))
        return {errorToJson(refusal->entry, refusal->reason, refusal->consoleRule), refused};
    const auto& outcome = std::get<karvo::Outcome>(answer);
    if (kept) *kept = outcome;
    return {outcomeToJson(outcome), computed};
}

int runLines(std::istream& in)
{
    int status = computed;
    std::string line;
    for (long number = 1; std::getline(in, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        nlohmann::ordered_json input = nlohmann::ordered_json::parse(line, nullptr, false);
        auto [output, caseStatus] =
            input.is_discarded() ? std::pair{errorToJson("", "the line is not JSON"), refused} : computeOne(input);
        // An error says which line of the batch it answers.
        if (caseStatus != computed) {
            status = refused;
            output["error"]["line"] = number;
        }
        std::cout << output.dump() << '\n';
    }
    if (in.bad()) {
        std::cerr << "karvo-case: the input could not be read\n";
        return usageFault;
    }
    return status;
}

int runOne(std::istream& in, const std::optional<std::string>& parFolder)
{
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        std::cerr << "karvo-case: the input could not be read\n";
        return usageFault;
    }
    const nlohmann::ordered_json input = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (input.is_discarded()) {
        std::cerr << "karvo-case: the input is not JSON\n";
        return usageFault;
    }
    std::optional<karvo::Outcome> outcome;
    auto [output, status] = computeOne(input, &outcome);
    std::cout << output.dump() << '\n';
    if (!outcome || !parFolder) return status;
    // A case whose tables were never written leaves both files as they were,
    // as the programs do.
    if (outcome->parBall.empty() && outcome->parOver.empty()) return status;
    try {
        DiskParScoreFiles files(*parFolder);
        files.open(parBallFileName);
        files.open(parOverFileName);
        files.replace({{parBallFileName, outcome->parBall}, {parOverFileName, outcome->parOver}});
    } catch (const StopProgram& stop) {
        std::cerr << "karvo-case: " << stop.what() << '\n';
        return parFilesFault;
    }
    return status;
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
        file.open(*options->input, std::ios::binary);
        if (!file) {
            std::cerr << "karvo-case: cannot open " << *options->input << '\n';
            return usageFault;
        }
        in = &file;
    }
    const int status = options->lines ? runLines(*in) : runOne(*in, options->parFolder);
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "karvo-case: cannot write to standard output\n";
        return usageFault;
    }
    return status;
}
