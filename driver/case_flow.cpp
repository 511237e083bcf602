#include "driver/case_flow.h"

#include <iostream>

#include "curves/cometd.h"
#include "curves/curve_at.h"
#include "curves/truncate.h"
#include "driver/calibration_search.h"
#include "driver/standard_streams.h"
#include "driver/stop.h"
#include "first_innings/casec.h"
#include "second_innings/casea.h"
#include "second_innings/caseb.h"

namespace {

// Before team-1's interrupted innings is valued, the curves of a plain
// 300-run, 300-ball innings are in force.
constexpr float referenceRuns = 300.0f;
constexpr std::int32_t referenceBalls = 300;

const char* const driverComplaint = "   Incorrect selection, Please redo";

void driverComplaintLines(Console& console)
{
    console.writeTextLine(driverComplaint);
    console.spacerLine();
}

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

// The overs each side was to receive, refused above the format's limit and,
// since no innings can be valued without a ball to bowl, below one over.
std::int32_t enterQuotaOvers(const CaseContext& context)
{
    Console& console = context.console;
    for (;;) {
        console.writeTextLine("      ");
        console.writeTextLine("  Input the number of overs (Each)");
        console.blanks(2).text(context.format.quotaPromptText);
        const std::int32_t overs = console.readInteger();
        if (overs > context.format.maxOvers) {
            console.spacerLine();
            console.writeTextLine(context.format.maxOversMessage);
            continue;
        }
        if (overs < 1) {
            console.spacerLine();
            console.writeTextLine("  Number of overs should be at least 1 ");
            continue;
        }
        return overs;
    }
}

bool interruptionWhileTeam1Batting(Console& console)
{
    return askYesNo(console, {
        [](Console& c) { c.writeTextLine("  Is there any interruption "); },
        [](Console& c) { c.blanks(2).text("while team-1 is batting (y/n)->"); },
        nullptr,
        driverComplaintLines,
    });
}

bool interruptionBeforeTeam2Bats(CaseContext& context, const std::int32_t& quotaBalls, float& progressAtQuota)
{
    return askYesNo(context.console, {
        [&](Console& c) {
            // Percent of a 300-ball innings, divided first.
            const float percent =
                static_cast<float>(static_cast<double>(quotaBalls) / referenceInningsBalls * 100.0);
            progressAtQuota = curveAt(context.shared.curves.progress, percent);
            c.spacerLine();
            c.writeTextLine("  Is there any interruption ");
        },
        [](Console& c) { c.blanks(2).text("before team-2 Start Batting (y/n)->"); },
        nullptr,
        driverComplaintLines,
    });
}

bool interruptionWhileTeam2Batting(Console& console)
{
    return askYesNo(console, {
        [](Console& c) {
            c.spacerLine();
            c.writeTextLine("   Is there any interruption during");
        },
        [](Console& c) { c.blanks(3).text("the batting of team-2 (y/n)->"); },
        nullptr,
        driverComplaintLines,
    });
}

void showUninterruptedTarget(Console& console, const std::int32_t& quotaBalls, const float& parTotal)
{
    const std::int32_t overs = quotaBalls / ballsPerOver;
    const std::int32_t balls = quotaBalls - ballsPerOver * overs;
    const std::int32_t target = truncateTowardZero(static_cast<double>(parTotal) + 1.0);
    console.spacerLine();
    console.spacerLine();
    console.lineBreak()
        .blanks(2)
        .text("The target score for Team-2 in ")
        .field(overs, 2)
        .text(" Overs & ")
        .field(balls, 2)
        .text(" Ball(s)= ")
        .field(target, 3)
        .text(" Runs")
        .lineBreak(3)
        .endLine();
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
        [](Console& c) { c.lineBreak(2).endLine(); },
        [](Console& c) { c.blanks(2).text("DO YOU WANT TO TRY ANOTHER CASE (Y/N)"); },
        nullptr,
        [](Console& c) {
            c.spacerLine();
            c.writeTextLine(driverComplaint);
            c.spacerLine();
        },
    });
}

// One case; returns whether the user wants another.
bool runOneCase(CaseContext& context)
{
    Console& console = context.console;
    openParScoreFiles(context.files);
    showTitleScreen(context);

    const std::int32_t quotaOvers = enterQuotaOvers(context);
    std::int32_t quotaBalls = ballsPerOver * quotaOvers;
    float parTotal = 0.0f;
    console.spacerLine();

    if (interruptionWhileTeam1Batting(console)) {
        deriveCurves(context, referenceRuns, referenceBalls);
        casec(context, parTotal, quotaBalls);
    } else {
        console.lineBreak(2).blanks(2).text("Total score made by Team-1 In ").field(quotaOvers, 2).text("  Overs->");
        parTotal = console.readReal();
        deriveCurves(context, parTotal, quotaBalls);
    }

    float progressAtQuota = 0.0f;
    if (interruptionBeforeTeam2Bats(context, quotaBalls, progressAtQuota))
        casea(context, quotaBalls, parTotal, progressAtQuota);
    else
        showUninterruptedTarget(console, quotaBalls, parTotal);

    writeParScoreFiles(console, context.files, context.shared.grid, context.shared.curves.wickets, quotaBalls,
                       parTotal);

    if (interruptionWhileTeam2Batting(console)) {
        console.spacerLine();
        caseb(context, quotaBalls, parTotal);
    }

    showClosing(console);
    return tryAnotherCase(console);
}

} // namespace

void deriveCurves(CaseContext& context, const float& score, const std::int32_t& balls)
{
    cometd(score, balls, context.calibration.table(), context.shared.curves);
}

int runCases(const MatchFormat& format, Console& console, ParScoreFiles& files, CalibrationStore& calibration,
             std::ostream& errors)
{
    SharedTables shared;
    CaseContext context{format, console, files, calibration, shared};
    try {
        while (runOneCase(context)) {
        }
    } catch (const StopProgram& stop) {
        errors << stop.what() << std::endl;
        return 1;
    }
    return 0;
}

int runProgram(const MatchFormat& format)
{
    settleStandardStreams();
    Console console(std::cin, std::cout);
    DiskParScoreFiles files;
    CalibrationStore calibration([&format, program = runningProgram()] {
        const auto& name = format.calibrationFileName;
        return loadCalibrationFile(chooseCalibrationFile(name, calibrationCandidates(name, program)));
    });
    const int status = runCases(format, console, files, calibration, std::cerr);
    // Output is flushed and checked before every read; this covers what
    // is left after the last one.
    std::cout.flush();
    if (status == 0 && !std::cout) {
        std::cerr << outputLostMessage << std::endl;
        return 1;
    }
    return status;
}
