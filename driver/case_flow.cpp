#include "driver/case_flow.h"

#include <iostream>
#include <string>
#include <string_view>

#include "case_core/case_so_far.h"
#include "driver/calibration_search.h"
#include "driver/dialogue_entries.h"
#include "driver/par_tables.h"
#include "driver/standard_streams.h"
#include "first_innings/casec.h"
#include "ground/stop.h"
#include "second_innings/casea.h"
#include "second_innings/caseb.h"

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

// The complaint after an answer that is neither yes nor no.
constexpr std::string_view driverComplaintLines = "    Incorrect selection, Please redo\n"
                                                  "  \n";

void showTitleScreen(const CaseContext& context)
{
    Console& console = context.console;
    const MatchFormat& format = context.format;
    console.spacerLine();
    console.writeTextLine("                    ***** WELCOME *****");
    console.writeTextLine("        ---------------------------------------------");
    console.writeTextLine("          The KARVO_SYSTEM for setting Target Scores");
    console.writeTextLine(format.titleFormatLine);
    console.writeTextLine("        ---------------------------------------------");
    console.writeTextLine("        Scoring curves fitted to ball-by-ball records");
    console.writeTextLine("        of real matches from Cricsheet (cricsheet.org)");
    if (context.players == Players::women) console.writeTextLine(womensTitleLine(format.facts.calibrationFileName));
    console.spacerLine();
    console.writeTextLine("        Match data: Open Data Commons Attribution");
    console.writeTextLine("        Licence (ODC-By 1.0)");
    console.writeTextLine("     ");
    console.writeTextLine(format.versionLine);
    console.writeTextLine("  ");
    console.writeTextLine(format.instructionsTitleLine);
    console.writeTextLine(format.instructionsRuleLine);
    console.writeTextLine("    This is an interactive programme. You have to just");
    console.writeTextLine("    keep answering the questions coming on the monitor");
    console.writeTextLine(format.formatLine);
    console.writeTextLine(format.siblingProgramLine);
    console.spacerLine();
    console.writeTextLine(format.enterKeyLine);
    console.writeTextLine("   [The mouse will not be active while executing this programme]");
    console.writeTextLine("     ");
    console.waitForEnter(format.waitText);
    console.clearScreen();
}

// The overs each side was to receive, asked for until the case takes them.
std::int32_t enterQuotaOvers(Console& console, const MatchFormat& format, CaseSoFar& game)
{
    for (;;) {
        console.writeTextLine("      ");
        console.writeTextLine("  Input the number of overs (Each)");
        console.blanks(2).text(format.quotaPromptText);
        const std::int32_t overs = console.readInteger();
        const EntryCheck refused = game.enterOversEach(overs);
        if (!refused) return overs;
        console.spacerLine();
        writeComplaintLines(console, refused->complaint);
    }
}

// Team-1's total when its innings was not interrupted.
void enterTeam1Total(Console& console, std::int32_t quotaOvers, CaseSoFar& game)
{
    for (;;) {
        console.lineBreak(2).blanks(2).text("Total score made by Team-1 In ").field(quotaOvers, 2).text("  Overs->");
        const float runs = console.readReal();
        const EntryCheck refused = game.enterTeam1Runs(runs);
        if (!refused) return;
        complain(console, *refused);
    }
}

bool interruptionWhileTeam1Batting(Console& console)
{
    return askYesNo(console, {
                                 "   Is there any interruption \n",
                                 "  while team-1 is batting (y/n)->",
                                 "",
                                 driverComplaintLines,
                             });
}

bool interruptionBeforeTeam2Bats(Console& console)
{
    return askYesNo(console, {
                                 "  \n"
                                 "   Is there any interruption \n",
                                 "  before team-2 Start Batting (y/n)->",
                                 "",
                                 driverComplaintLines,
                             });
}

bool interruptionWhileTeam2Batting(Console& console)
{
    return askYesNo(console, {
                                 "  \n"
                                 "    Is there any interruption during\n",
                                 "   the batting of team-2 (y/n)->",
                                 "",
                                 driverComplaintLines,
                             });
}

void showUninterruptedTarget(Console& console, CaseSoFar& game)
{
    game.setUninterruptedTarget();
    console.spacerLine();
    console.spacerLine();
    console.lineBreak().text(game.outcome().targets.back().shown).lineBreak(3).endLine();
}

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
    showTitleScreen(context);

    CaseSoFar game(
        context.format.facts, [&context]() -> const CalibrationTable& { return context.calibration.table(); },
        context.curves, context.grid);
    const std::int32_t quotaOvers = enterQuotaOvers(console, context.format, game);
    console.spacerLine();

    if (interruptionWhileTeam1Batting(console))
        casec(console, context.format, game);
    else
        enterTeam1Total(console, quotaOvers, game);

    if (interruptionBeforeTeam2Bats(console))
        casea(console, context.format, game);
    else
        showUninterruptedTarget(console, game);

    writeParScoreFiles(console, context.files, game);

    if (interruptionWhileTeam2Batting(console)) {
        console.spacerLine();
        caseb(console, context.format, context.files, game);
    }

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
