/*
 * Runs the tool's commands from a table that ties each name to a function. runTool parses the
 * arguments, looks the name up, opens the match reader for the commands that need it, and turns
 * failures into a message and an exit status. The commands work format by format: matchesOf loads
 * the matches, a calibration is fitted or read, and the figures go to standard output, while
 * messages about the run go to the error stream. ParSource takes a file path, so curves that are
 * only on trial are first written to a scratch folder. Fitted files meant to be kept go through
 * writeFitted, which refuses those that break a target direction.
 */
#include "tool_commands.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "calibration_file.h"
#include "calibration_fit.h"
#include "calibration_moves.h"
#include "competition_fairness.h"
#include "cricsheet_reader.h"
#include "evaluation.h"
#include "fit_record.h"
#include "interruption_fairness.h"
#include "match_data.h"
#include "plots.h"
#include "progress_shape_search.h"
#include "reference_calibration.h"
#include "scoring_model.h"
#include "target_directions.h"
#include "whole_file.h"
#include "win_models.h"

namespace {

// The matches of `format` that a call reads: the call's players', all of
// them, from the downloads the reader has indexed. What was passed over
// goes to `errors`.
MatchData matchesOf(const CricsheetReader& reader, Format format, const ToolOptions& options, std::ostream& errors,
                    const MatchSelection::Keep& keep = {}, bool withPool = false)
{
    // Filled in by loadMatches, so the summary line below can be built only after the load.
    SelectionSummary taken;
    // A call for a choice of matches reads only those, but a fit reads the
    // rest too, as the pool its own matches borrow strength from.
    const MatchChoice choice = withPool ? MatchChoice{} : options.choice;
    const MatchSelection::Keep chosen = [choice, keep](const std::string& id, const MatchHeader& header,
                                                       const std::string& competition) {
        // Both tests must pass. An empty keep is checked before the call because calling an empty
        // std::function throws. With withPool the call's choice is dropped but keep still applies,
        // which is how a recorded fit stays within its recorded ids and a refresh within its last
        // date.
        return choice.keeps(header.date, competition, header.event, header.teamType, header.matchType) &&
               (!keep || keep(id, header, competition));
    };
    MatchData data = loadMatches(reader, {format, options.players, chosen}, &taken);
    // This goes to the error stream even when all is well, so that standard output carries the
    // results alone.
    errors << "karvo_calibrate: " << oversName(format) << ": " << readSummaryText(reader.summary(), taken) << "\n";
    return data;
}

// The file text of `set` as the programs would read it.
CalibrationTable tableOf(const std::string& text, const std::string& name)
{
    // The text is parsed from memory, so a fitted calibration can be checked before it exists on
    // disk. Callers pass the path it has, or would have, as the name.
    std::istringstream in(text);
    return readCalibrationTable(in, name);
}

// Throws when the calibration in `text` leaves a state without a target, or
// moves a target or par the wrong way, naming the state.
void requireSaneDirections(const std::string& text, Format format, const std::string& name)
{
    // The exception ends the whole command: runTool prints it and returns 1. In a loop over
    // formats, files already written for an earlier format stay, and later formats are not
    // reached.
    if (const std::optional<std::string> broken = firstBrokenDirection(tableOf(text, name), format)) {
        throw std::runtime_error(name + " is not written: " + *broken);
    }
}

// Writes a fitted file into `folder`, with its record beside it, once every
// state has a target in the right direction; gives the file's path.
std::string writeFitted(const FittedCalibration& fitted, Format format, const std::string& folder)
{
    const std::string name = formatInfo(format).calibrationName;
    const std::string path = folder + "/" + name;
    // The check comes before both writes, so a refused fit leaves any file and record already in
    // the folder as they were. The record is written second, once the file it describes is in
    // place.
    requireSaneDirections(fitted.text, format, path);
    writeWholeFile(path, fitted.text);
    writeWholeFile(folder + "/" + recordFileName(name), recordText(fitted.record));
    return path;
}

// Looks at every format even after one has failed, so that one run reports on all the files. A
// single broken file is enough to make the exit status 1, and a later good file does not reset it.
// This differs from requireSaneDirections, which stops at the first broken calibration.
int runCheck(const ToolOptions& options)
{
    int status = 0;
    for (const Format format : toolFormats) {
        const std::string path = options.calibrationDir + "/" + formatInfo(format).calibrationName;
        const CalibrationTable table = tableOf(readWholeFile(path), path);
        const std::optional<std::string> broken = firstBrokenDirection(table, format);
        std::printf("%s: %s\n", path.c_str(),
                    broken ? broken->c_str() : "every state has a target in the right direction");
        if (broken) {
            status = 1;
        }
    }
    return status;
}

// A competition's study for `format`, on every match of the format and
// players: the pooled file against the own file of each pool weight.
CompetitionStudySetup studySetup(const ToolOptions& options, Format format, std::vector<double> poolWeights)
{
    CompetitionStudySetup setup;
    setup.players = options.players;
    setup.choice = options.choice;
    // The pooled file as shipped; the own file with the settings given for
    // the format.
    setup.pooledSettings = shippedOptions(format, options.players);
    // The own settings start from the pooled ones, so the two differ only where the call overrides
    // something. With no overrides, the study compares two files made with the same settings.
    setup.ownSettings = withOverrides(setup.pooledSettings, options.of(format).settings);
    setup.poolWeights = std::move(poolWeights);
    setup.judgePool = options.judgePool;
    setup.cutoff = options.of(format).cutoff;
    // At least two folds are needed, since a single fold would have no other fold to fit on. A
    // call with 0 or 1 folds is studied with 2.
    setup.folds = std::max(2, options.folds);
    setup.scratch = options.scratchDir;
    return setup;
}

// The record a fit again is to follow, for `format`; its settings and
// players must be the call's.
FitRecord recordToFollow(const ToolOptions& options, Format format)
{
    const std::string path = options.recordDir + "/" + recordFileName(formatInfo(format).calibrationName);
    FitRecord record = readRecord(readWholeFile(path), path);
    // The record's settings and match ids are applied on top of what is shipped for this format
    // and these players. A record made for others would mix two fits, so it is refused before any
    // match is loaded.
    if (record.format != format || record.players != options.players) {
        throw std::runtime_error(path + " records a fit for other matches (format or players): give --players as " +
                                 "it was given then");
    }
    return record;
}

// Fits each format's file and writes it with its record beside it. With a
// record to follow, the fit takes exactly its matches and settings, and
// says which recorded match the download no longer has or has revised.
int runFit(const CricsheetReader& reader, const ToolOptions& options, std::ostream& errors)
{
    std::filesystem::create_directories(options.outDir);
    int status = 0;
    for (const Format format : toolFormats) {
        const FormatInfo& info = formatInfo(format);
        CalibrationOptions settings = shippedOptions(format, options.players);
        MatchSelection::Keep keep;
        std::optional<FitRecord> recorded;
        // Following a record changes three things: the recorded settings go over the shipped ones,
        // only the recorded ids are loaded, and further down the recorded selection takes the
        // place of the call's choice.
        if (!options.recordDir.empty()) {
            recorded = recordToFollow(options, format);
            settings = withOverrides(settings, recorded->settings);
            // The set is shared because keep outlives this block and is copied as it is passed on.
            // Each copy of the function holds the same pointer, which keeps the set alive without
            // copying thousands of ids.
            auto ids = std::make_shared<std::set<std::string>>();
            for (const RecordedMatch& match : recorded->matches) {
                ids->insert(match.id);
            }
            keep = [ids](const std::string& id, const MatchHeader&, const std::string&) { return ids->count(id) != 0; };
        }
        // Settings are layered, and the last one wins: shipped, then recorded, then those given on
        // the command line. If the record sets a value to 5 and the call sets it to 6, the fit
        // uses 6. Swapping the steps would let the record undo the call.
        settings = withOverrides(settings, options.of(format).settings);
        // Loading with the pool means that data can hold far more than the chosen matches. That is
        // why the choice is tested again below and is also handed to fitCalibration.
        const MatchData data = matchesOf(reader, format, options, errors, keep, true);
        if (recorded) {
            // This comparison only reports. The load has already settled what is fitted: a missing
            // match is simply absent from data, and a revised one is there in its new form.
            const RecordChanges changes = changesSince(*recorded, data);
            for (const std::string& id : changes.missing) {
                std::printf("%s: match %s is recorded but not in the download: fitted without it\n", info.tag,
                            id.c_str());
            }
            for (const std::string& id : changes.revised) {
                std::printf("%s: match %s was revised since it was recorded: fitted on the download's copy\n", info.tag,
                            id.c_str());
            }
            if (changes.missing.empty() && changes.revised.empty()) {
                std::printf("%s: all %zu recorded matches are in the download unchanged: the recorded file again\n",
                            info.tag, recorded->matches.size());
            } else {
                std::printf("%s: %zu of %zu recorded matches missing, %zu revised: the file differs from the "
                            "recorded one\n",
                            info.tag, changes.missing.size(), recorded->matches.size(), changes.revised.size());
            }
        }
        // When a record is followed, its own selection decides which matches are the fit's own,
        // and a choice given on the command line is not used.
        const MatchChoice choice = recorded ? choiceDescribed(recorded->selection) : options.choice;
        // Data includes the pool, so it can be full of matches while none belongs to the choice. A
        // competition that plays only one of the formats ends here for the other, and the status
        // is left alone because this is no failure.
        if (choice.narrows() &&
            std::none_of(data.matches.begin(), data.matches.end(), [&](const Match& m) { return choice.keeps(m); })) {
            std::printf("%s: no %s matches of %s: %s not fitted\n", info.tag, oversAdjective(format).c_str(),
                        choice.describe().c_str(), info.calibrationName);
            continue;
        }
        // A competition is handed its own file only when it measures better
        // than the pooled one on the competition's own later seasons and
        // folds (a record to follow has been judged already).
        if (choice.narrows() && !recorded) {
            // The study gets a single pool weight, the one the fit below would use, so the verdict
            // is about the very file that may be written. The competition command is the one that
            // tries several weights.
            const CompetitionStudySetup setup = studySetup(options, format, {settings.poolMatches});
            // The 2002 table is loaded only on this branch. That is why fit is entered in the
            // command table as not reading it: a fit without a narrowed choice, or one that
            // follows a record, runs without the table.
            const CompetitionStudy study = studyCompetition(data, setup, loadResourceTable2002(options.table2002));
            const CompetitionVerdict verdict = competitionVerdict(study, options.players);
            std::printf("%s\n", competitionMarkdown(study, setup, verdict).c_str());
            // A negative index means that no own file was good enough. The status becomes 1, so
            // that a script notices the file it asked for was not made, but the remaining formats
            // are still tried.
            if (verdict.best < 0) {
                errors << "karvo_calibrate: " << choice.describe() << ": " << verdict.reason << "; "
                       << info.calibrationName << " not written\n";
                status = 1;
                continue;
            }
        }
        const FittedCalibration fitted = fitCalibration(data, options.players, settings, choice);
        const ScoringModel& model = fitted.model;
        const std::string path = writeFitted(fitted, format, options.outDir);
        // The two elasticities measured from the data are printed beside the one in use so that
        // they can be compared. The figure after "used" comes from the settings, not from the
        // model.
        std::printf("%s: %d first innings, %lld balls; wicket elasticity across chases by target %.3f"
                    " (se %.3f, %d groups), across grounds %.3f (se %.3f, %d grounds), used %.2f -> %s\n",
                    info.tag, model.innings, model.balls, model.chaseElasticity.value, model.chaseElasticity.stdError,
                    model.chaseElasticity.groups, model.groundElasticity.value, model.groundElasticity.stdError,
                    model.groundElasticity.groups, settings.wicketElasticity, path.c_str());
    }
    return status;
}

// The fairness of the par scores, with the plots when `plots`.
int evaluateFairness(const CricsheetReader& reader, const ToolOptions& options, std::ostream& errors, bool plots)
{
    const ResourceTable2002 table2002 = loadResourceTable2002(options.table2002);
    std::printf("par scores from the programs' own library (cometd, plainParScore)\n\n");
    for (const Format format : toolFormats) {
        const FormatInfo& info = formatInfo(format);
        const MatchData data = matchesOf(reader, format, options, errors);
        ParSource pars(options.calibrationDir + "/" + info.calibrationName);
        // The states are built from the par source and the 2002 table together, so one vector
        // serves all the figures below. The last argument of fairnessGridMarkdown picks the side:
        // false for this calibration, true for the table.
        const std::vector<ChaseState> states = chaseStates(data, pars, table2002);
        const std::vector<GroupFigures> groups = fairnessBreakdown(states, format, options.players);
        std::printf("### %s (%s)\n\n%s\n", oversName(format).c_str(), info.calibrationName,
                    fairnessMarkdown(groups).c_str());
        std::printf("By season, from 2015 (the on-par chance drifts from year to year; the newest seasons are"
                    " where the files will be used):\n\n%s\n",
                    byYearMarkdown(states, 2015).c_str());
        if (plots) {
            std::printf("On-par chance by over (rows) and wickets lost (columns), this calibration:\n\n%s\n",
                        fairnessGridMarkdown(states, format, false).c_str());
            std::printf("The same for the published 2002 table:\n\n%s\n",
                        fairnessGridMarkdown(states, format, true).c_str());
        }
        if (plots) {
            ParSource curves(options.calibrationDir + "/" + info.calibrationName);
            writePlots(options.plotsDir, format, curves, states);
        }
    }
    return 0;
}

// The command table holds plain function pointers that have no room for a plots flag, so this
// function and runReport each fix it and share evaluateFairness.
int runEvaluate(const CricsheetReader& reader, const ToolOptions& options, std::ostream& errors)
{
    return evaluateFairness(reader, options, errors, false);
}

int runReport(const CricsheetReader& reader, const ToolOptions& options, std::ostream& errors)
{
    return evaluateFairness(reader, options, errors, true);
}

// Shows the figures behind the curves and writes no file. It uses the shipped options throughout,
// so settings given for a format on the command line do not change what it prints. A choice of
// matches does, because matchesOf applies it, and here the fit has no pool to fall back on.
int runModel(const CricsheetReader& reader, const ToolOptions& options, std::ostream& errors)
{
    for (const Format format : toolFormats) {
        const MatchData data = matchesOf(reader, format, options, errors);
        const ScoringModel model = fitScoringModel(data, shippedOptions(format, options.players).halfLifeYears);
        const CalibrationSet set = buildCalibration(model, format, shippedOptions(format, options.players));
        std::printf("%s: elasticity used %.3f\n", formatInfo(format).tag,
                    shippedOptions(format, options.players).wicketElasticity);
        for (const Band& band : set.bands) {
            std::printf("  level %6.0f total %6.1f runFactor %.3f hazardFactor %.3f | chase conditions %6.1f runFactor "
                        "%.3f | prog50 %.2f | w0@50 %.2f w3@50 %.2f w6@50 %.2f w3@80 %.2f\n",
                        band.level, band.totalRuns, band.model.runFactor, band.model.hazardFactor, band.chaseTotal,
                        band.chase.runFactor, band.progress[50], band.wickets[0][50], band.wickets[3][50],
                        band.wickets[6][50], band.wickets[3][80]);
        }
    }
    return 0;
}

// Chase states of `judged`, with par scores from curves fitted on `fitted`.
std::vector<ChaseState> statesFittedOn(const MatchData& fitted, const MatchData& judged, Format format,
                                       const CalibrationOptions& options, const std::string& scratch,
                                       const ResourceTable2002& table2002)
{
    // No weight function is passed, so matches differ in weight only through their age and the
    // half-life.
    const ScoringModel model = fitScoringModel(fitted, options.halfLifeYears);
    const std::string path = scratch + "/" + formatInfo(format).calibrationName;
    // The curves go through the same text form as a calibration that is kept, so any rounding in
    // that text is judged too. Every call for a format overwrites the same scratch file. That
    // works because pars is local and is gone before the next call writes. Two runs at the same
    // time need separate scratch folders.
    writeWholeFile(path, calibrationText(buildCalibration(model, format, options)));
    ParSource pars(path);
    return chaseStates(judged, pars, table2002);
}

// Trials of the chase settings: the curves of each setting in the grid,
// fitted on the matches before the cut-off, judged on the chases before it
// and, separately, from it on.
int runTrials(const CricsheetReader& reader, const ToolOptions& options, std::ostream& errors)
{
    namespace fs = std::filesystem;
    const ResourceTable2002 table2002 = loadResourceTable2002(options.table2002);
    const std::string scratch = options.scratchDir;
    fs::create_directories(scratch);
    for (const Format format : toolFormats) {
        const std::string tag = formatInfo(format).tag;
        const std::string grid = options.of(format).grid;
        // Trials are asked for per format, so a format without a grid is passed over before its
        // matches are loaded.
        if (grid.empty()) {
            continue;
        }
        const CalibrationOptions base =
            withOverrides(shippedOptions(format, options.players), options.of(format).settings);
        const std::string cutoff = options.of(format).cutoff;
        const MatchData data = matchesOf(reader, format, options, errors);
        // Dates of the form YYYY-MM-DD sort as text in the order of time, so comparing strings is
        // enough. The cut-off day itself belongs to the later part: with 2020-01-01, a match on
        // 2019-12-31 is fitted on and one on 2020-01-01 is only judged.
        const MatchData before = subset(data, [&](const Match& m) { return m.date < cutoff; });
        const MatchData after = subset(data, [&](const Match& m) { return m.date >= cutoff; });
        // Fitted once and used for every setting in the grid, so the trials differ only in how
        // buildCalibration shapes the curves. The later matches are kept out of it, which makes
        // the figures after the cut-off out of sample.
        const ScoringModel model = fitScoringModel(before, base.halfLifeYears);
        // The grid: settings separated by ';', each a list of overrides.
        std::istringstream list(grid);
        std::string item;
        // A grid of "a;b" gives two trials, and a semicolon at the very end adds none. An empty
        // piece between two semicolons is still passed on as a trial of its own.
        while (std::getline(list, item, ';')) {
            const CalibrationOptions settings = withOverrides(base, item);
            // Exact comparison of the two numbers is right here: a half-life the item leaves alone
            // is a plain copy of the base value. A different one could not take effect, since the
            // model has already been weighted with the base half-life.
            if (settings.halfLifeYears != base.halfLifeYears) {
                // The model is fitted once per format, before the grid.
                throw std::runtime_error("set the half-life with --" + tag + "-settings, not in the grid");
            }
            const std::string path = scratch + "/" + formatInfo(format).calibrationName;
            // Each trial overwrites the file of the one before, so its par source must be opened
            // after this write. Nothing checks the target directions here, so a setting that does
            // well in the trials can still be refused by a fit.
            writeWholeFile(path, calibrationText(buildCalibration(model, format, settings)));
            ParSource pars(path);
            std::printf("%s %-36s | before %s | after %s\n", tag.c_str(), item.c_str(),
                        summaryLine(chaseStates(before, pars, table2002), format, options.players).c_str(),
                        summaryLine(chaseStates(after, pars, table2002), format, options.players).c_str());
            // Output to a file or pipe is held back in a buffer. Flushing after each trial shows
            // its line at once and keeps the finished ones if a later setting throws.
            std::fflush(stdout);
        }
    }
    return 0;
}

// Judges one group of settings on matches its curves have not seen, in two ways. The first fits on
// the matches before the cut-off and judges the later ones, as when a file is used in seasons to
// come. The second goes round the folds, which gives more states to judge but lets the curves
// learn from matches later than those they are judged on.
int runHoldout(const CricsheetReader& reader, const ToolOptions& options, std::ostream& errors)
{
    namespace fs = std::filesystem;
    const ResourceTable2002 table2002 = loadResourceTable2002(options.table2002);
    const std::string scratch = options.scratchDir;
    fs::create_directories(scratch);
    const int folds = options.folds;
    for (const Format format : toolFormats) {
        const std::string tag = formatInfo(format).tag;
        const CalibrationOptions settings =
            withOverrides(shippedOptions(format, options.players), options.of(format).settings);
        const std::string cutoff = options.of(format).cutoff;
        const int cutoffYear = yearOf(cutoff);
        const MatchData data = matchesOf(reader, format, options, errors);
        const std::string title = oversName(format);
        std::printf(
            "### %s: settings quantile %.3f, weight %.3f, power %.2f, elasticity %.2f, half-life %.1f years\n\n",
            title.c_str(), settings.quantile, settings.wicketWeight, settings.weightPower, settings.wicketElasticity,
            settings.halfLifeYears);

        const MatchData before = subset(data, [&](const Match& m) { return m.date < cutoff; });
        const MatchData after = subset(data, [&](const Match& m) { return m.date >= cutoff; });
        const std::vector<ChaseState> later = statesFittedOn(before, after, format, settings, scratch, table2002);
        std::printf("#### %s, fitted on matches before %s, judged on the matches from then on\n\n%s\n%s\n",
                    title.c_str(), cutoff.c_str(),
                    fairnessMarkdown(fairnessBreakdown(later, format, options.players)).c_str(),
                    byYearMarkdown(later, cutoffYear).c_str());
        std::printf("On-par chance by over and wickets lost, the same states:\n\n%s\n",
                    fairnessGridMarkdown(later, format, false).c_str());

        // With fewer than two folds this second test is left out rather than raised to two, so
        // --folds 0 gives the test by date alone.
        if (folds >= 2) {
            std::vector<ChaseState> pooled;
            for (int fold = 0; fold < folds; ++fold) {
                // A match's fold depends only on its id and the number of folds, so rest and held
                // never share a match, and all the states of one match are held out together. With
                // 5 folds, the matches of fold 2 are judged with curves from folds 0, 1, 3 and 4.
                const MatchData rest = subset(data, [&](const Match& m) { return foldOf(m.id, folds) != fold; });
                const MatchData held = subset(data, [&](const Match& m) { return foldOf(m.id, folds) == fold; });
                const std::vector<ChaseState> states = statesFittedOn(rest, held, format, settings, scratch, table2002);
                // The states of all the folds are gathered before any figure is worked out, so the
                // tables describe the matches as one sample instead of averaging separate results.
                pooled.insert(pooled.end(), states.begin(), states.end());
            }
            std::printf("#### %s, %d folds by match, each judged with curves fitted on the others\n\n%s\n%s\n",
                        title.c_str(), folds,
                        fairnessMarkdown(fairnessBreakdown(pooled, format, options.players)).c_str(),
                        byYearMarkdown(pooled, cutoffYear).c_str());
        }
    }
    return 0;
}

// Revised targets against real matches: for every fold of the matches, the
// win models are fitted on the other folds and judge the virtual
// interruptions of this one, with our calibration and with the 2002 table's
// curves in the same programs.
int runInterruptions(const CricsheetReader& reader, const ToolOptions& options, std::ostream& errors)
{
    const ResourceTable2002 table2002 = loadResourceTable2002(options.table2002);
    const int folds = std::max(2, options.folds);
    for (const Format format : toolFormats) {
        const FormatInfo& info = formatInfo(format);
        const MatchData data = matchesOf(reader, format, options, errors);
        // The order matters: the 2002 table's curves must stay at index 1, because table2002Set
        // points there for the comparison of gaps. Candidates are therefore added at the end.
        std::vector<std::pair<std::string, std::string>> calibrations{
            {"ours", readWholeFile(options.calibrationDir + "/" + info.calibrationName)},
            {"2002 table's curves", table2002CalibrationText(table2002, format)}};
        constexpr std::size_t table2002Set = 1;  // the second of these
        // Further calibrations to set beside ours: folders separated by commas.
        std::istringstream candidates(options.candidates);
        std::string folder;
        while (std::getline(candidates, folder, ',')) {
            // Empty pieces are skipped, so "a,,b" adds two calibrations and an empty option adds
            // none. The folder as it was typed becomes the name shown in the tables.
            if (!folder.empty()) {
                calibrations.emplace_back(folder, readWholeFile(folder + "/" + info.calibrationName));
            }
        }
        std::vector<NamedCases> sets;
        // One empty set is made per calibration in the same order, because the loop below fills
        // sets[i] from calibrations[i].
        for (const auto& [name, text] : calibrations) {
            sets.push_back({name, {}});
        }
        // Each part of the matches is judged by win models fitted on the
        // rest: by folds of match ids, or (--split date) the matches from the
        // cut-off on by models fitted on the earlier ones.
        const std::string cutoff = options.of(format).cutoff;
        const bool byDate = options.splitByDate;
        // A split by date has just one part, and the test below then ignores the part number.
        // Running it once per fold would add the same cases to the sets again and again.
        const int parts = byDate ? 1 : folds;
        for (int part = 0; part < parts; ++part) {
            const auto judged = [&](const Match& m) { return byDate ? m.date >= cutoff : foldOf(m.id, folds) == part; };
            // The matches to fit on are defined as those not judged, so the two groups cannot
            // overlap whichever split is in use.
            const MatchData rest = subset(data, [&](const Match& m) { return !judged(m); });
            const MatchData held = subset(data, judged);
            // One group of win models judges every calibration in this part. Differences between
            // the sets then come from their targets, not from the models.
            const WinModels models = fitWinModels(rest);
            for (std::size_t i = 0; i < calibrations.size(); ++i) {
                const TargetCalculator calculator(format, calibrations[i].second);
                const std::vector<VirtualInterruption> cases = virtualInterruptions(held, calculator, models);
                sets[i].cases.insert(sets[i].cases.end(), cases.begin(), cases.end());
            }
            if (byDate && options.models) {
                // The exponent p is the one that solves s[1] * p + s[2] = 0, so that the change in
                // target and the change in balls cancel out. With s[1] = -4 and s[2] = 3 it is
                // 0.75, and half the balls would then call for 0.5^0.75, about 0.59, of the
                // target.
                const auto& s = models.start.coefficients();
                std::printf("%s: start model on the matches before %s: %d chases (%d began shortened), fair share of "
                            "the target for a fraction f of the balls: f^%.3f\n\n",
                            info.tag, cutoff.c_str(), models.startRows, models.shortStartRows, -s[2] / s[1]);
            }
        }
        const std::string title = oversName(format);
        std::vector<std::array<double, interruptionKinds>> stdErrors;
        const int draws = options.draws;
        // A standard error from repeated draws needs at least two of them. Below that the vector
        // stays empty and is passed on as such; otherwise it has one entry per set, in the order
        // of sets.
        if (draws >= 2) {
            for (const NamedCases& set : sets) {
                stdErrors.push_back(instrumentStdErrors(data, set.cases, draws));
            }
        }
        std::printf("### %s\n\n%s\n", title.c_str(), driftSummaryMarkdown(sets, format, stdErrors).c_str());
        // Whether a set does better or worse than the 2002 table's curves is
        // a difference of two means over the same matches: its own standard
        // error, paired by match, says whether the gap is more than chance.
        std::printf("Mean |dP| less the 2002 table's curves', in percentage points (matches drawn with both "
                    "sets' cases):\n\n%s\n",
                    absDpGapMarkdown(sets, table2002Set, format).c_str());
        if (options.plotsOut) {
            writeDriftPlot(options.plotsDir, format, sets);
        }
        if (options.breakdown) {
            std::printf("%s\n", driftBreakdownMarkdown(sets, format, options.players).c_str());
        }
        if (options.models) {
            // These models are fitted on every match, including the judged ones, and serve only
            // for the figures printed here. The cases above were judged by the models of their own
            // part.
            const WinModels all = fitWinModels(data);
            const auto& s = all.start.coefficients();
            std::printf("start model on all matches: %d chases (%d began shortened), coefficients %.4f %.4f %.4f,"
                        " fair share of the target for a fraction f of the balls: f^%.3f\n\n",
                        all.startRows, all.shortStartRows, s[0], s[1], s[2], -s[2] / s[1]);
            // This check goes by folds of match ids even when the cases themselves were split by
            // date.
            std::printf("Win models, %d folds:\n\n%s\n", folds, winModelCheckMarkdown(data, folds).c_str());
        }
        std::fflush(stdout);
    }
    return 0;
}

// The progress curve's shape for each format, searched on the earlier
// matches and judged on the later ones.
int runShape(const CricsheetReader& reader, const ToolOptions& options, std::ostream& errors)
{
    const ResourceTable2002 table2002 = loadResourceTable2002(options.table2002);
    for (const Format format : toolFormats) {
        const CalibrationOptions base =
            withOverrides(shippedOptions(format, options.players), options.of(format).settings);
        // All the matches are handed over together with the cut-off, so the split into earlier and
        // later ones is left to the search. The command prints the report and writes no file of
        // its own.
        const ShapeSearchReport report = searchProgressShape(matchesOf(reader, format, options, errors), format, base,
                                                             options.of(format).cutoff, options.folds, table2002);
        std::printf("%s\n", report.text.c_str());
        std::fflush(stdout);
    }
    return 0;
}

// The settings the files in `folder` were fitted with, from their record;
// the shipped ones when there is no record.
CalibrationOptions settingsOfFolder(const std::string& folder, Format format, Players players)
{
    const std::string path = folder + "/" + recordFileName(formatInfo(format).calibrationName);
    // A folder without a record is accepted, so calibration files that have none can still be
    // refreshed. With a record, its settings are laid over the shipped ones.
    if (!std::filesystem::exists(path)) {
        return shippedOptions(format, players);
    }
    return withOverrides(shippedOptions(format, players), readRecord(readWholeFile(path), path).settings);
}

// The files fitted again on a newer download: the matches up to --until,
// less the newest seasons (from each format's cut-off), which judge the old
// files and the new side by side. The new files go to --out, never over
// the old ones in --calibration.
int runRefresh(const CricsheetReader& reader, const ToolOptions& options, std::ostream& errors)
{
    namespace fs = std::filesystem;
    // The folder is made before the comparison because std::filesystem::equivalent can fail on a
    // path that does not exist. It compares the folders themselves and not their spelling, so
    // "cal" and "./cal" count as the same. The test must come before any fit, since writing the
    // new files into the old folder would destroy what they are compared with.
    fs::create_directories(options.outDir);
    if (fs::equivalent(options.outDir, options.calibrationDir)) {
        throw std::runtime_error("refresh writes the new files to --out, which must not be the folder of the files "
                                 "it compares them with (--calibration " +
                                 options.calibrationDir + ")");
    }
    const ResourceTable2002 table2002 = loadResourceTable2002(options.table2002);
    // Without a limit, the last date of the four-digit years stands in, so the text comparison
    // below keeps every match. The limit is inclusive: a match played on the --until day is read.
    const std::string until = options.until.empty() ? "9999-12-31" : options.until;
    for (const Format format : toolFormats) {
        const FormatInfo& info = formatInfo(format);
        const std::string cutoff = options.of(format).cutoff;
        const CalibrationOptions settings = withOverrides(
            settingsOfFolder(options.calibrationDir, format, options.players), options.of(format).settings);
        // The lambda refers to the local limit, which is fine because matchesOf finishes loading
        // before it returns. The pool is read as well, so the choice still has to be applied to
        // the matches that judge the files.
        const MatchData data = matchesOf(
            reader, format, options, errors,
            [&](const std::string&, const MatchHeader& header, const std::string&) { return header.date <= until; },
            true);
        const MatchData fitted = subset(data, [&](const Match& m) { return m.date < cutoff; });
        // The two groups are cut differently. The fit gets every earlier match, the pool included,
        // while only matches of the choice may judge. A later match from outside the choice is in
        // neither group, though it still counts in the comparison with the old record.
        const MatchData held =
            subset(data, [&](const Match& m) { return m.date >= cutoff && options.choice.keeps(m); });
        const std::string oldPath = options.calibrationDir + "/" + info.calibrationName;
        const std::string newPath = options.outDir + "/" + info.calibrationName;
        MatchChoice choice = options.choice;
        // The choice handed to the fit carries the same cut-off as the matches already cut for it.
        // It is set on a copy, since the call's own choice has to go on admitting later matches.
        choice.before = cutoff;
        const FittedCalibration fresh = fitCalibration(fitted, options.players, settings, choice);
        // The new file must be on disk before the comparisons below, which read it by its path. If
        // it breaks a target direction this throws, and no comparison is printed.
        writeFitted(fresh, format, options.outDir);

        std::printf("### %s: %s refreshed\n\n", oversName(format).c_str(), info.calibrationName);
        std::printf("Fitted on %zu matches before %s; %zu matches from %s to %s held out to judge both files.\n",
                    fitted.matches.size(), cutoff.c_str(), held.matches.size(), cutoff.c_str(), until.c_str());
        const std::string oldRecordPath = options.calibrationDir + "/" + recordFileName(info.calibrationName);
        if (fs::exists(oldRecordPath)) {
            const FitRecord old = readRecord(readWholeFile(oldRecordPath), oldRecordPath);
            // The old record is set against everything read, not just the matches fitted on.
            // Otherwise a recorded match that is now held out would be reported as gone from the
            // download.
            const RecordChanges changes = changesSince(old, data);
            std::set<std::string> known;
            for (const RecordedMatch& match : old.matches) {
                known.insert(match.id);
            }
            std::size_t added = 0;
            std::size_t heldSeen = 0;
            for (const Match& match : data.matches) {
                // For example, if the record has matches a and b and the download has b, c and d,
                // then c and d count as new and a is reported as missing.
                added += known.count(match.id) == 0 ? 1 : 0;
            }
            for (const Match& match : held.matches) {
                heldSeen += known.count(match.id) != 0 ? 1 : 0;
            }
            std::printf("Against the old file's record of %zu matches: %zu new, %zu revised since, %zu no longer in "
                        "the download.\n",
                        old.matches.size(), added, changes.revised.size(), changes.missing.size());
            for (const std::string& id : changes.revised) {
                std::printf("- match %s was revised since the old fit\n", id.c_str());
            }
            // The warning concerns the old file alone. The new one is fitted only on matches
            // before the cut-off, so none of the held-out matches went into it.
            if (heldSeen > 0) {
                std::printf("%zu of the held-out matches were in the old file's fit: its figures on them are partly "
                            "in sample.\n",
                            heldSeen);
            }
        }
        std::printf("\nHow far the new file moves what officials see (runs; new less old):\n\n%s\n",
                    movesMarkdown(calibrationMoves(format, oldPath, newPath)).c_str());
        // With no held-out matches only the judging is skipped. The new file has been written by
        // now and its moves are printed, as neither depends on them.
        if (held.matches.empty()) {
            std::printf("No matches from %s: nothing to judge the files on.\n\n", cutoff.c_str());
            continue;
        }
        // Both files are judged on the same held-out matches, so their tables can be read side by
        // side. std::pair deduces a plain character pointer for the label, which is why name goes
        // to printf without c_str().
        for (const auto& [name, path] : {std::pair{"old", oldPath}, std::pair{"new", newPath}}) {
            ParSource pars(path);
            std::printf("On-par chance and picks on the held-out matches, the %s file (errors clustered by match):"
                        "\n\n%s\n",
                        name,
                        fairnessMarkdown(fairnessBreakdown(chaseStates(held, pars, table2002), format, options.players))
                            .c_str());
        }
        std::fflush(stdout);
    }
    return 0;
}

int runCompetition(const CricsheetReader& reader, const ToolOptions& options, std::ostream& errors)
{
    // Without a narrowed choice the own matches would be all the matches, and there would be
    // nothing to set against the pooled file.
    if (!options.choice.narrows()) {
        throw std::runtime_error("competition needs the matches of the competition: --competition CODE, ...");
    }
    const ResourceTable2002 table2002 = loadResourceTable2002(options.table2002);
    std::vector<double> weights;
    for (const std::string& weight : listOf(options.poolGrid)) {
        // std::stod throws on text that does not start with a number. As this runs before any
        // match is loaded, a mistyped grid ends the command early with status 1.
        weights.push_back(std::stod(weight));
    }
    for (const Format format : toolFormats) {
        const MatchData all = matchesOf(reader, format, options, errors, {}, true);
        const CompetitionStudySetup setup = studySetup(options, format, weights);
        // A format the competition does not play is passed over before the study, which would have
        // no matches of its own to fit or judge.
        if (std::none_of(all.matches.begin(), all.matches.end(),
                         [&](const Match& m) { return options.choice.keeps(m); })) {
            continue;
        }
        const CompetitionStudy study = studyCompetition(all, setup, table2002);
        const CompetitionVerdict verdict = competitionVerdict(study, options.players);
        std::printf("%s\n", competitionMarkdown(study, setup, verdict).c_str());
        if (options.plotsOut) {
            // In the study's states, index 0 is the pooled file and index i + 1 is the own file of
            // pool weight i. If weight 2 is the best, index 3 is drawn. When none wins, the plot
            // still shows the first weight, at index 1, so that the reader can see how it fell
            // short.
            const std::size_t own = verdict.best >= 0 ? static_cast<std::size_t>(verdict.best) + 1 : 1;
            std::vector<ChaseState> pooledStates = study.later.states[0];
            // The pooled and the own states are joined from the same two tests, later seasons and
            // then folds, so the two lines of the plot rest on the same kind of evidence.
            pooledStates.insert(pooledStates.end(), study.folds.states[0].begin(), study.folds.states[0].end());
            std::vector<ChaseState> ownStates = study.later.states[own];
            ownStates.insert(ownStates.end(), study.folds.states[own].begin(), study.folds.states[own].end());
            std::string name = setup.choice.describe();
            // The description becomes part of a file name, so each character that is not a letter
            // or digit turns into a dash: "A/B 20" gives "A-B-20". The cast is needed because
            // isalnum is undefined for negative values, which a plain char can hold. The plot's
            // title keeps the description as it is.
            std::replace_if(
                name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }, '-');
            writeCompetitionPlot(options.plotsDir + "/" + formatInfo(format).tag + "-" + name + "-by-season.svg",
                                 oversName(format) + ", " + setup.choice.describe() +
                                     ": chance that a side on par wins",
                                 pooledStates, ownStates);
        }
        std::fflush(stdout);
    }
    return 0;
}

// A command that reads the calibration files alone, and one that reads the
// match data.
using FilesCommand = int (*)(const ToolOptions& options);
using MatchesCommand = int (*)(const CricsheetReader& reader, const ToolOptions& options, std::ostream& errors);

// Every command of the tool: its name on the command line, the function that
// runs it, whether it reads the published 2002 table (refused at once when
// the table is missing), and what the usage says of it, a line break
// starting each further line.
struct Command {
    const char* name;
    // The alternative held also tells runTool whether to open the match data, so no separate flag
    // is needed for that.
    std::variant<FilesCommand, MatchesCommand> run;
    bool reads2002Table;
    const char* usage;
};

// Dispatch, the check of names and the usage text all read this table, so a new command needs only
// its function and an entry here. The function's signature selects the alternative of run:
// runCheck takes the options alone and becomes a FilesCommand, while the others become a
// MatchesCommand. The order here is the order in the usage.
constexpr Command commandTable[] = {
    {"fit", runFit, false,
     "fit D502014 and D202014 from the match data (--data, --out,\n"
     "--odi-settings, --t20-settings; with --competition and the other\n"
     "choices, a competition's own files, pooled with the rest by the\n"
     "setting pool), writing beside each file the\n"
     "record of what it was fitted on; with --record DIR, again on the\n"
     "matches and settings recorded in DIR"},
    {"evaluate", runEvaluate, true, "fairness of the par scores (--data, --calibration)"},
    {"report", runReport, true, "evaluate, and draw the plots (--plots)"},
    {"model", runModel, false, "the fitted scoring model's figures (--data)"},
    {"check", runCheck, false,
     "every state of the files in --calibration gets a target, and every\n"
     "target and par moves the right way"},
    {"holdout", runHoldout, true,
     "out-of-sample fairness (--scratch, --folds, --odi-cutoff, --t20-cutoff,\n"
     "--odi-settings, --t20-settings)"},
    {"trials", runTrials, true,
     "chase settings tried on the earlier matches (--odi-grid, --t20-grid,\n"
     "--odi-cutoff, --t20-cutoff, --scratch)"},
    {"interruptions", runInterruptions, true,
     "revised-target fairness on virtual interruptions (--folds, --candidate,\n"
     "--breakdown yes, --models yes, --plots-out yes, --draws N,\n"
     "--split date with --odi-cutoff, --t20-cutoff)"},
    {"competition", runCompetition, true,
     "a competition's own files (--competition ...) against the pooled ones on\n"
     "its later seasons (from the cut-offs) and on folds of its matches, for\n"
     "each pool weight of --pool-grid, with a verdict and a plot (--plots)"},
    {"refresh", runRefresh, true,
     "fit on a newer download, up to --until, holding out the matches from\n"
     "the cut-offs on; write the new files to --out (not --calibration) and\n"
     "report how far targets and pars move from the files in --calibration\n"
     "and how fair the old and the new are on the held-out matches"},
    {"shape", runShape, true,
     "the progress curve's exponents along the innings, searched on the\n"
     "revised targets of the matches before the cut-off (--folds,\n"
     "--odi-cutoff, --t20-cutoff, --odi-settings, --t20-settings)"},
};

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// owns nothing. An unknown name gives a null pointer, which callers must test.
const Command* commandNamed(const std::string& name)
{
    for (const Command& command : commandTable) {
        if (name == command.name) {
            return &command;
        }
    }
    return nullptr;
}

}  // namespace

// Returns the exit status: 0 for success, 1 when a command fails or finds a broken or rejected
// file, and 2 when the call itself is wrong. Usage errors are caught apart from the rest because
// only they are answered with the usage text.
int runTool(const std::vector<std::string>& arguments, const ToolOptions& defaults, std::ostream& errors)
{
    // Asked for the usage: it goes to standard output, and nothing is wrong.
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    ToolCall call;
    try {
        call = parseArguments(arguments, defaults);
    } catch (const UsageError& error) {
        errors << "karvo_calibrate: " << error.what() << "\n" << usageText();
        return 2;
    }
    const ToolOptions options = forPlayers(call.options, defaults);
    const Command* command = commandNamed(call.command);
    if (command == nullptr) {
        // parseArguments takes no name that is not in the table.
        errors << usageText();
        return 2;
    }
    try {
        // Commands that need only the calibration files run before the reader is made, so check
        // works on a machine without any match data.
        if (const FilesCommand* onFiles = std::get_if<FilesCommand>(&command->run)) {
            return (*onFiles)(options);
        }
        // This is tested before the reader is built over the data folders, so a missing table is
        // reported without first going through the downloads.
        if (command->reads2002Table && !std::filesystem::exists(options.table2002)) {
            errors << "karvo_calibrate: the 2002 table " << options.table2002 << " is missing\n";
            return 1;
        }
        const CricsheetReader reader(listOf(options.dataDir));
        // std::get cannot fail here: the variant has two alternatives, and the other one has
        // already returned above.
        return std::get<MatchesCommand>(command->run)(reader, options, errors);
    } catch (const std::exception& error) {
        // Failures thrown inside the commands end up here, such as a half-life in the grid, a
        // refused output folder or a calibration with a broken direction. Each becomes one line
        // and status 1, without the usage text.
        errors << "karvo_calibrate: " << error.what() << "\n";
        return 1;
    }
}

// Asks the command table itself, so there is no second list of names to keep in step with it.
bool isToolCommand(const std::string& name)
{
    return commandNamed(name) != nullptr;
}

std::string commandsUsage()
{
    // The names in a column two blanks in and wide enough for the longest,
    // what each does in the column after it.
    constexpr std::size_t nameColumn = 15;
    // 17 blanks, two for the indent and 15 for the name, so that a further line starts exactly
    // under the text of the first.
    const std::string continued(2 + nameColumn, ' ');
    std::string text;
    for (const Command& command : commandTable) {
        std::string name = command.name;
        // Pads a short name with blanks but would cut one longer than the column. The longest now,
        // "interruptions", has 13 letters and leaves two blanks before its text, so a name of 15
        // letters or more needs a wider column.
        name.resize(nameColumn, ' ');
        text += "  " + name;
        for (const char c : std::string_view(command.usage)) {
            text += c;
            // The indent is added after each line break inside a usage text. The break that ends
            // the entry is added outside this loop, so the next command starts at the left edge
            // again.
            if (c == '\n') {
                text += continued;
            }
        }
        text += '\n';
    }
    return text;
}
