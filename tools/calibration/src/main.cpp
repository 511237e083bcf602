// karvo_calibrate: fits the calibration files D502014 and D202014 from the
// ball-by-ball match data, and measures how fair their par scores are.
//
//   karvo_calibrate COMMAND [OPTION VALUE]...
//
// usage() below lists every command and option.
//
// holdout measures the par scores out of sample: curves fitted on the
// matches before the cut-off are judged on the later matches, and, for
// every one of N folds of the matches (split by match id), curves fitted on
// the other folds are judged on that fold. Settings can be overridden for
// trials (keys: quantile, weight, power, elasticity, halflife).
//
// --data defaults to ../shared/data beside the repository, --out and
// --calibration to the repository's data/ folder, --plots to docs/calibration.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "calibration_file.h"
#include "evaluation.h"
#include "interruption_fairness.h"
#include "match_data.h"
#include "plots.h"
#include "reference_calibration.h"
#include "scoring_model.h"
#include "win_models.h"

#ifndef KARVO_DEFAULT_DATA_DIR
#define KARVO_DEFAULT_DATA_DIR "../shared/data"
#endif
#ifndef KARVO_DEFAULT_OUT_DIR
#define KARVO_DEFAULT_OUT_DIR "data"
#endif
#ifndef KARVO_DEFAULT_PLOTS_DIR
#define KARVO_DEFAULT_PLOTS_DIR "docs/calibration"
#endif

namespace {

using namespace calib;

int usage()
{
    std::cerr << "usage: karvo_calibrate COMMAND [OPTION VALUE]...\n"
                 "commands:\n"
                 "  fit            fit D502014 and D202014 from the match data (--data, --out,\n"
                 "                 --odi-settings, --t20-settings)\n"
                 "  evaluate       fairness of the par scores (--data, --calibration)\n"
                 "  report         evaluate, and draw the plots (--plots)\n"
                 "  model          the fitted scoring model's figures (--data)\n"
                 "  holdout        out-of-sample fairness (--scratch, --folds, --odi-cutoff, --t20-cutoff,\n"
                 "                 --odi-settings, --t20-settings)\n"
                 "  trials         chase settings tried on the earlier matches (--odi-grid, --t20-grid,\n"
                 "                 --odi-cutoff, --t20-cutoff, --scratch)\n"
                 "  interruptions  revised-target fairness on virtual interruptions (--folds, --candidate,\n"
                 "                 --breakdown yes, --models yes, --plots-out yes, --draws N,\n"
                 "                 --split date with --odi-cutoff, --t20-cutoff)\n"
                 "options: --data DIR --out DIR --calibration DIR --plots DIR --scratch DIR --folds N\n"
                 "         --odi-cutoff DATE --t20-cutoff DATE --odi-settings K=V,... --t20-settings K=V,...\n"
                 "         --odi-grid K=V;... --t20-grid K=V;... --candidate DIR,... --breakdown yes|no\n"
                 "         --models yes|no --plots-out yes|no --draws N --split folds|date\n";
    return 2;
}

void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

CalibrationOptions withOverrides(CalibrationOptions options, const std::string& overrides);

int runFit(const std::string& dataDir, const std::string& outDir, std::map<std::string, std::string>& options)
{
    for (Format format : {Format::odi, Format::t20}) {
        const FormatInfo& info = formatInfo(format);
        const CalibrationOptions settings =
            withOverrides(shippedOptions(format), options[std::string("--") + info.tag + "-settings"]);
        const MatchData data = loadMatchData(dataDir, format);
        const ScoringModel model = fitScoringModel(data, settings.halfLifeYears);
        const CalibrationSet set = buildCalibration(model, format, settings);
        const std::string path = outDir + "/" + info.calibrationName;
        writeFile(path, calibrationText(set));
        std::printf("%s: %d first innings, %lld balls; wicket elasticity across chases by target %.3f"
                    " (se %.3f, %d groups), across grounds %.3f (se %.3f, %d grounds), used %.2f -> %s\n",
                    info.tag, model.innings, model.balls, model.chaseElasticity.value, model.chaseElasticity.stdError,
                    model.chaseElasticity.groups, model.groundElasticity.value, model.groundElasticity.stdError,
                    model.groundElasticity.groups, settings.wicketElasticity, path.c_str());
    }
    return 0;
}

int runEvaluate(const std::string& dataDir, const std::string& calibrationDir, const std::string& plotsDir, bool plots)
{
    const ResourceTable2002 table2002 = loadResourceTable2002(dataDir + "/resource-table-standard-2002.csv");
    std::printf("par scores from the programs' own library (cometd, plainParScore)\n\n");
    for (Format format : {Format::odi, Format::t20}) {
        const FormatInfo& info = formatInfo(format);
        const MatchData data = loadMatchData(dataDir, format);
        ParSource pars(calibrationDir + "/" + info.calibrationName);
        const std::vector<ChaseState> states = chaseStates(data, pars, table2002);
        const std::vector<GroupFigures> groups = fairnessBreakdown(states, format);
        std::printf("### %s (%s)\n\n%s\n", format == Format::odi ? "50 overs" : "20 overs", info.calibrationName,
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
            ParSource curves(calibrationDir + "/" + info.calibrationName);
            writePlots(plotsDir, format, curves, states);
        }
    }
    return 0;
}

int runModel(const std::string& dataDir)
{
    for (Format format : {Format::odi, Format::t20}) {
        const MatchData data = loadMatchData(dataDir, format);
        const ScoringModel model = fitScoringModel(data, shippedOptions(format).halfLifeYears);
        const CalibrationSet set = buildCalibration(model, format, shippedOptions(format));
        std::printf("%s: elasticity used %.3f\n", formatInfo(format).tag, shippedOptions(format).wicketElasticity);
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

// Applies "key=value,key=value" overrides to the shipped settings.
CalibrationOptions withOverrides(CalibrationOptions options, const std::string& overrides)
{
    std::istringstream list(overrides);
    std::string item;
    while (std::getline(list, item, ',')) {
        if (item.empty()) {
            continue;
        }
        const std::size_t eq = item.find('=');
        if (eq == std::string::npos) {
            throw std::runtime_error("setting without a value: " + item);
        }
        const std::string key = item.substr(0, eq);
        const double value = std::strtod(item.c_str() + eq + 1, nullptr);
        if (key == "quantile") {
            options.quantile = value;
        } else if (key == "weight") {
            options.wicketWeight = value;
        } else if (key == "power") {
            options.weightPower = value;
        } else if (key == "elasticity") {
            options.wicketElasticity = value;
        } else if (key == "progress") {
            options.progressPower = value;
        } else if (key == "progresslevel") {
            options.progressLevel = value;
        } else if (key == "shrink") {
            options.levelShrink = value;
        } else if (key == "shrinkabove") {
            options.levelShrinkAbove = value;
        } else if (key == "full") {
            options.t20ProgressAtFull = value;
        } else if (key == "reveal") {
            options.revealPower = value;
        } else if (key == "typical") {
            options.typicalTotal = value;
        } else if (key == "halflife") {
            options.halfLifeYears = value;
        } else {
            throw std::runtime_error("unknown setting " + key);
        }
    }
    return options;
}

// Chase states of `judged`, with par scores from curves fitted on `fitted`.
std::vector<ChaseState> statesFittedOn(const MatchData& fitted, const MatchData& judged, Format format,
                                       const CalibrationOptions& options, const std::string& scratch,
                                       const ResourceTable2002& table2002)
{
    const ScoringModel model = fitScoringModel(fitted, options.halfLifeYears);
    const std::string path = scratch + "/" + formatInfo(format).calibrationName;
    writeFile(path, calibrationText(buildCalibration(model, format, options)));
    ParSource pars(path);
    return chaseStates(judged, pars, table2002);
}

// Trials of the chase settings: the curves of each setting in the grid,
// fitted on the matches before the cut-off, judged on the chases before it
// and, separately, from it on.
int runTrials(const std::string& dataDir, std::map<std::string, std::string>& options)
{
    namespace fs = std::filesystem;
    const ResourceTable2002 table2002 = loadResourceTable2002(dataDir + "/resource-table-standard-2002.csv");
    const std::string scratch = options["--scratch"];
    fs::create_directories(scratch);
    for (Format format : {Format::odi, Format::t20}) {
        const std::string tag = formatInfo(format).tag;
        const std::string grid = options["--" + tag + "-grid"];
        if (grid.empty()) {
            continue;
        }
        const CalibrationOptions base = withOverrides(shippedOptions(format), options["--" + tag + "-settings"]);
        const std::string cutoff = options["--" + tag + "-cutoff"];
        const MatchData data = loadMatchData(dataDir, format);
        const MatchData before = subset(data, [&](const Match& m) { return m.date < cutoff; });
        const MatchData after = subset(data, [&](const Match& m) { return m.date >= cutoff; });
        const ScoringModel model = fitScoringModel(before, base.halfLifeYears);
        // The grid: settings separated by ';', each a list of overrides.
        std::istringstream list(grid);
        std::string item;
        while (std::getline(list, item, ';')) {
            const CalibrationOptions settings = withOverrides(base, item);
            if (settings.halfLifeYears != base.halfLifeYears) {
                // The model is fitted once per format, before the grid.
                throw std::runtime_error("set the half-life with --" + tag + "-settings, not in the grid");
            }
            const std::string path = scratch + "/" + formatInfo(format).calibrationName;
            writeFile(path, calibrationText(buildCalibration(model, format, settings)));
            ParSource pars(path);
            std::printf("%s %-36s | before %s | after %s\n", tag.c_str(), item.c_str(),
                        summaryLine(chaseStates(before, pars, table2002), format).c_str(),
                        summaryLine(chaseStates(after, pars, table2002), format).c_str());
            std::fflush(stdout);
        }
    }
    return 0;
}

int runHoldout(const std::string& dataDir, std::map<std::string, std::string>& options)
{
    namespace fs = std::filesystem;
    const ResourceTable2002 table2002 = loadResourceTable2002(dataDir + "/resource-table-standard-2002.csv");
    const std::string scratch = options["--scratch"];
    fs::create_directories(scratch);
    const int folds = std::atoi(options["--folds"].c_str());
    for (Format format : {Format::odi, Format::t20}) {
        const std::string tag = formatInfo(format).tag;
        const CalibrationOptions settings = withOverrides(shippedOptions(format), options["--" + tag + "-settings"]);
        const std::string cutoff = options["--" + tag + "-cutoff"];
        const int cutoffYear = std::atoi(cutoff.substr(0, 4).c_str());
        const MatchData data = loadMatchData(dataDir, format);
        const char* title = format == Format::odi ? "50 overs" : "20 overs";
        std::printf(
            "### %s: settings quantile %.3f, weight %.3f, power %.2f, elasticity %.2f, half-life %.1f years\n\n", title,
            settings.quantile, settings.wicketWeight, settings.weightPower, settings.wicketElasticity,
            settings.halfLifeYears);

        const MatchData before = subset(data, [&](const Match& m) { return m.date < cutoff; });
        const MatchData after = subset(data, [&](const Match& m) { return m.date >= cutoff; });
        const std::vector<ChaseState> later = statesFittedOn(before, after, format, settings, scratch, table2002);
        std::printf("#### %s, fitted on matches before %s, judged on the matches from then on\n\n%s\n%s\n", title,
                    cutoff.c_str(), fairnessMarkdown(fairnessBreakdown(later, format)).c_str(),
                    byYearMarkdown(later, cutoffYear).c_str());
        std::printf("On-par chance by over and wickets lost, the same states:\n\n%s\n",
                    fairnessGridMarkdown(later, format, false).c_str());

        if (folds >= 2) {
            std::vector<ChaseState> pooled;
            for (int fold = 0; fold < folds; ++fold) {
                const MatchData rest = subset(data, [&](const Match& m) { return foldOf(m.id, folds) != fold; });
                const MatchData held = subset(data, [&](const Match& m) { return foldOf(m.id, folds) == fold; });
                const std::vector<ChaseState> states = statesFittedOn(rest, held, format, settings, scratch, table2002);
                pooled.insert(pooled.end(), states.begin(), states.end());
            }
            std::printf("#### %s, %d folds by match, each judged with curves fitted on the others\n\n%s\n%s\n", title,
                        folds, fairnessMarkdown(fairnessBreakdown(pooled, format)).c_str(),
                        byYearMarkdown(pooled, cutoffYear).c_str());
        }
    }
    return 0;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Revised targets against real matches: for every fold of the matches, the
// win models are fitted on the other folds and judge the virtual
// interruptions of this one, with our calibration and with the 2002 table's
// curves in the same programs.
int runInterruptions(const std::string& dataDir, std::map<std::string, std::string>& options)
{
    const ResourceTable2002 table2002 = loadResourceTable2002(dataDir + "/resource-table-standard-2002.csv");
    const int folds = std::max(2, std::atoi(options["--folds"].c_str()));
    for (Format format : {Format::odi, Format::t20}) {
        const FormatInfo& info = formatInfo(format);
        const MatchData data = loadMatchData(dataDir, format);
        std::vector<std::pair<std::string, std::string>> calibrations{
            {"ours", readFile(options["--calibration"] + "/" + info.calibrationName)},
            {"2002 table's curves", table2002CalibrationText(table2002, format)}};
        // Further calibrations to set beside ours: folders separated by commas.
        std::istringstream candidates(options["--candidate"]);
        std::string folder;
        while (std::getline(candidates, folder, ',')) {
            if (!folder.empty()) {
                calibrations.emplace_back(folder, readFile(folder + "/" + info.calibrationName));
            }
        }
        std::vector<NamedCases> sets;
        for (const auto& [name, text] : calibrations) {
            sets.push_back({name, {}});
        }
        // Each part of the matches is judged by win models fitted on the
        // rest: by folds of match ids, or (--split date) the matches from the
        // cut-off on by models fitted on the earlier ones.
        const std::string cutoff = options[std::string("--") + info.tag + "-cutoff"];
        const bool byDate = options["--split"] == "date";
        const int parts = byDate ? 1 : folds;
        for (int part = 0; part < parts; ++part) {
            const auto judged = [&](const Match& m) { return byDate ? m.date >= cutoff : foldOf(m.id, folds) == part; };
            const MatchData rest = subset(data, [&](const Match& m) { return !judged(m); });
            const MatchData held = subset(data, judged);
            const WinModels models = fitWinModels(rest);
            for (std::size_t i = 0; i < calibrations.size(); ++i) {
                const TargetCalculator calculator(format, calibrations[i].second);
                const std::vector<VirtualInterruption> cases = virtualInterruptions(held, calculator, models);
                sets[i].cases.insert(sets[i].cases.end(), cases.begin(), cases.end());
            }
            if (byDate && options["--models"] == "yes") {
                const auto& s = models.start.coefficients();
                std::printf("%s: start model on the matches before %s: %d chases (%d began shortened), fair share of "
                            "the target for a fraction f of the balls: f^%.3f\n\n",
                            info.tag, cutoff.c_str(), models.startRows, models.shortStartRows, -s[2] / s[1]);
            }
        }
        const char* title = format == Format::odi ? "50 overs" : "20 overs";
        std::vector<std::array<double, kInterruptionKinds>> errors;
        const int draws = std::atoi(options["--draws"].c_str());
        if (draws >= 2) {
            for (const NamedCases& set : sets) {
                errors.push_back(instrumentStdErrors(data, set.cases, draws));
            }
        }
        std::printf("### %s\n\n%s\n", title, driftSummaryMarkdown(sets, format, errors).c_str());
        if (options["--plots-out"] == "yes") {
            writeDriftPlot(options["--plots"], format, sets);
        }
        if (options["--breakdown"] == "yes") {
            std::printf("%s\n", driftBreakdownMarkdown(sets, format).c_str());
        }
        if (options["--models"] == "yes") {
            const WinModels all = fitWinModels(data);
            const auto& s = all.start.coefficients();
            std::printf("start model on all matches: %d chases (%d began shortened), coefficients %.4f %.4f %.4f,"
                        " fair share of the target for a fraction f of the balls: f^%.3f\n\n",
                        all.startRows, all.shortStartRows, s[0], s[1], s[2], -s[2] / s[1]);
            std::printf("Win models, %d folds:\n\n%s\n", folds, winModelCheckMarkdown(data, folds).c_str());
        }
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        return usage();
    }
    const std::string command = argv[1];
    std::map<std::string, std::string> options{
        {"--data", KARVO_DEFAULT_DATA_DIR},
        {"--out", KARVO_DEFAULT_OUT_DIR},
        {"--calibration", KARVO_DEFAULT_OUT_DIR},
        {"--plots", KARVO_DEFAULT_PLOTS_DIR},
        {"--scratch", (std::filesystem::temp_directory_path() / "karvo-holdout").string()},
        {"--folds", "10"},
        {"--odi-cutoff", "2021-01-01"},
        {"--t20-cutoff", "2023-01-01"},
        {"--odi-settings", ""},
        {"--t20-settings", ""},
        {"--odi-grid", ""},
        {"--t20-grid", ""},
        {"--candidate", ""},
        {"--breakdown", "no"},
        {"--models", "no"},
        {"--plots-out", "no"},
        {"--draws", "0"},
        {"--split", "folds"}};
    for (int i = 2; i < argc; ++i) {
        const std::string key = argv[i];
        if (options.count(key) == 0 || i + 1 >= argc) {
            return usage();
        }
        options[key] = argv[++i];
    }
    try {
        if (!dataPresent(options["--data"])) {
            std::cerr << "karvo_calibrate: no match data in " << options["--data"]
                      << " (expected matches-odi.csv, deliveries-odi.csv.gz, ...)\n";
            return 1;
        }
        if (command == "fit") {
            return runFit(options["--data"], options["--out"], options);
        }
        if (command == "evaluate") {
            return runEvaluate(options["--data"], options["--calibration"], options["--plots"], false);
        }
        if (command == "report") {
            return runEvaluate(options["--data"], options["--calibration"], options["--plots"], true);
        }
        if (command == "trials") {
            return runTrials(options["--data"], options);
        }
        if (command == "holdout") {
            return runHoldout(options["--data"], options);
        }
        if (command == "interruptions") {
            return runInterruptions(options["--data"], options);
        }
        if (command == "model") {
            return runModel(options["--data"]);
        }
    } catch (const std::exception& error) {
        std::cerr << "karvo_calibrate: " << error.what() << "\n";
        return 1;
    }
    return usage();
}
