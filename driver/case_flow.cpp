#include "driver/case_flow.h"

#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "case_core/case_so_far.h"
#include "case_core/case_walk.h"
#include "driver/calibration_search.h"
#include "driver/console_questions.h"
#include "driver/par_tables.h"
#include "driver/standard_streams.h"
#include "ground/stop.h"

namespace {

// What the cases of a run share: the console, the format in force, the par
// score files, the calibration table and the tables that live for the whole
// run (the curves of the last derivation and the par grid).
struct CaseContext {
    const MatchFormat& format;
    Console& console;
    ParScoreFiles& files;
    CalibrationStore& calibration;
    Players players;
    ScoringCurves curves{};
    ParScoreGrid grid{};
};

void showClosing(Console& console)
{
    console.lineBreak(2).endLine();
    console.writeTextLine("  I hope the results are up to your satisfaction");
    console.writeTextLine("    Thank you very much for using the Programme");
    console.writeTextLine("                                  Regards,       ");
    console.writeTextLine("                                 MORVEL");
}

bool tryAnotherCase(Console& console)
{
    return askYesNo(console, {
                                 "\n\n\n",
                                 "  DO YOU WANT TO TRY ANOTHER CASE (Y/N)",
                                 "",
                                 "  \n"
                                 "    Incorrect selection, Please redo\n"
                                 "  \n",
                             });
}

// One case; returns whether the user wants another.
bool runOneCase(CaseContext& context)
{
    Console& console = context.console;
    openParScoreFiles(context.files);

    CaseSoFar game(
        context.format.facts, [&context]() -> const CalibrationTable& { return context.calibration.table(); },
        context.curves, context.grid);
    ConsoleQuestions questions(console, context.format, context.files, context.players);
    walkCase(game, questions);

    showClosing(console);
    return tryAnotherCase(console);
}

}  // namespace

int runCases(const MatchFormat& format, Console& console, ParScoreFiles& files, CalibrationStore& calibration,
             std::ostream& errors, Players players)
{
    CaseContext context{format, console, files, calibration, players};
    try {
        while (runOneCase(context)) {
        }
    } catch (const StopProgram& stop) {
        errors << stop.what() << std::endl;
        return 1;
    }
    return 0;
}

namespace {

// The program's options, one row each: what the usage says of it, and the
// calibration it chooses (none for --help).
struct ProgramOption {
    std::string_view name;
    std::string_view help;
    std::optional<Players> players;
};

constexpr ProgramOption programOptions[] = {
    {"--women", "the calibration fitted on women's matches", Players::women},
    {"--men", "the default: the calibration fitted on men's matches", Players::men},
    {"--help", "show this text and stop", std::nullopt},
};

// The options' names, as in "--women, --men and --help", or as in
// "--women | --men" for those that choose a calibration.
std::string optionNames(bool calibrations)
{
    std::vector<std::string_view> names;
    for (const ProgramOption& option : programOptions)
        if (!calibrations || option.players) names.push_back(option.name);
    std::string joined;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) joined += calibrations ? " | " : i + 1 == names.size() ? " and " : ", ";
        joined += names[i];
    }
    return joined;
}

void showUsage(std::ostream& out, const std::string& program, const MatchFormat& format)
{
    out << "Usage: " << program << " [" << optionNames(true) << "]\n"
        << "Revised targets and par scores for interrupted " << format.facts.maxOvers
        << "-over matches, asked at the console.\n";
    for (const ProgramOption& option : programOptions) {
        out << "  " << option.name << std::string(10 - option.name.size(), ' ') << option.help;
        if (option.players)
            out << " (calibration file " << calibrationFileFor(format.facts.calibrationFileName, *option.players)
                << ")";
        out << "\n";
    }
}

}  // namespace

int runProgram(const MatchFormat& format, int argc, const char* const* argv)
{
    const std::string programName = "karvo" + std::to_string(format.facts.maxOvers);
    const ProgramOption* chosen = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const ProgramOption* option = nullptr;
        for (const ProgramOption& known : programOptions)
            if (known.name == argument) option = &known;
        if (!option) {
            std::cerr << programName << ": unknown option \"" << argument << "\"; the options are "
                      << optionNames(false) << " (" << programName << " --help tells them)." << std::endl;
            return 2;
        }
        if (!option->players) {
            showUsage(std::cout, programName, format);
            std::cout.flush();
            return std::cout ? 0 : 1;
        }
        if (chosen && chosen->players != option->players) {
            std::cerr << programName << ": " << chosen->name << " and " << option->name
                      << " cannot both be given; choose the calibration of one." << std::endl;
            return 2;
        }
        chosen = option;
    }
    const Players players = chosen ? *chosen->players : Players::men;
    settleStandardStreams();
    Console console(std::cin, std::cout);
    console.answersTypedAtTerminal(standardInputIsTerminal());
    DiskParScoreFiles files;
    CalibrationStore calibration([&format, players, program = runningProgram()] {
        const std::string name = calibrationFileFor(format.facts.calibrationFileName, players);
        return loadCalibrationFile(chooseCalibrationFile(name, calibrationCandidates(name, program)));
    });
    const int status = runCases(format, console, files, calibration, std::cerr, players);
    // Output is flushed and checked before every read; this covers what
    // is left after the last one.
    std::cout.flush();
    if (status == 0 && !std::cout) {
        std::cerr << outputLostMessage << std::endl;
        return 1;
    }
    return status;
}
