/*
 * Runs a whole program for one format, from its arguments to its exit status. runProgram settles
 * the arguments, builds the console, par files and calibration store, and hands them to runCases,
 * which repeats runOneCase until the user declines another. The objects it builds are passed down
 * by reference and outlive every case. A StopProgram thrown during a case ends the loop with
 * status 1.
 */
#include "driver/case_flow.h"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "case_core/case_so_far.h"
#include "case_core/case_walk.h"
#include "driver/calibration_search.h"
#include "driver/console_questions.h"
#include "driver/par_tables.h"
#include "driver/program_options.h"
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
    std::string calibrationLine;  // the title screen's line naming the calibration
    // Held by value, unlike the references above, so these tables last as long as the context and
    // not just for one case.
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
    // Nothing is printed between the answer and what follows, as the third text is empty; the
    // complaint brings its own line breaks.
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

    // The table is passed as a function so that the calibration file is not read until the case
    // asks for it; a case that never asks needs no file.
    CaseSoFar game(
        context.format.facts, [&context]() -> const CalibrationTable& { return context.calibration.table(); },
        context.curves, context.grid);
    ConsoleQuestions questions(console, context.format, context.files, context.calibrationLine);
    walkCase(game, questions);

    showClosing(console);
    return tryAnotherCase(console);
}

}  // namespace

int runCases(const MatchFormat& format, Console& console, ParScoreFiles& files, CalibrationStore& calibration,
             std::ostream& errors, std::string_view calibrationLine)
{
    // The curves and grid start at zero here, and this loop does not reset them between cases.
    CaseContext context{format, console, files, calibration, std::string(calibrationLine)};
    try {
        while (runOneCase(context)) {
        }
    } catch (const StopProgram& stop) {
        // A calibration file that cannot be found or opened also arrives here, because it is
        // loaded inside a case.
        errors << stop.what() << std::endl;
        return 1;
    }
    return 0;
}

int runProgram(const MatchFormat& format, int argc, const char* const* argv)
{
    const std::string programName = "karvo" + std::to_string(format.facts.maxOvers);
    // Skips the program's name; an argc of 1 gives an empty list.
    const ProgramArguments arguments =
        readProgramArguments(programName, format.facts, std::vector<std::string_view>(argv + 1, argv + argc));
    // Tested before help, so a refusal wins when both are set.
    if (!arguments.refusal.empty()) {
        std::cerr << arguments.refusal << std::endl;
        return 2;
    }
    if (arguments.help) {
        std::cout << programUsage(programName, format.facts);
        std::cout.flush();
        return std::cout ? 0 : 1;
    }
    settleStandardStreams();
    Console console(std::cin, std::cout);
    console.answersTypedAtTerminal(standardInputIsTerminal());
    DiskParScoreFiles files;
    const CalibrationChoice& chosen = arguments.calibration;
    // The program's path is looked up now, but no file is opened until table() is called. The
    // choice is captured by reference, so arguments must outlive the store.
    CalibrationStore calibration([&chosen, program = runningProgram()] {
        if (chosen.byPath) return loadCalibrationFile(chosen.file);
        return loadCalibrationFile(chooseCalibrationFile(chosen.file, calibrationCandidates(chosen.file, program)));
    });
    const int status = runCases(format, console, files, calibration, std::cerr, chosen.titleLine);
    // Output is flushed and checked before every read; this covers what
    // is left after the last one.
    std::cout.flush();
    // A status of 1 already has its message on the error stream, so lost output is reported only
    // after a run that otherwise succeeded.
    if (status == 0 && !std::cout) {
        std::cerr << outputLostMessage << std::endl;
        return 1;
    }
    return status;
}
