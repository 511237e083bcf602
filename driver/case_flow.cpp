#include "driver/case_flow.h"

#include <iostream>
#include <string>
#include <string_view>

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

int runProgram(const MatchFormat& format, int argc, const char* const* argv)
{
    Players players = Players::men;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--women") {
            players = Players::women;
        } else if (argument == "--men") {
            players = Players::men;
        } else {
            std::cerr << "karvo" << format.facts.maxOvers << ": unknown option \"" << argument
                      << "\"; the only options are --women (the calibration fitted on women's matches) and --men"
                         " (the default)."
                      << std::endl;
            return 2;
        }
    }
    settleStandardStreams();
    Console console(std::cin, std::cout);
    console.askAgainAfterMalformedNumbers(standardInputIsTerminal());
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
