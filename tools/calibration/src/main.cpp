// karvo_calibrate: fits the calibration files D502014 and D202014 from the
// ball-by-ball match data, and measures how fair their par scores are.
//
//   karvo_calibrate fit      [--data DIR] [--out DIR]
//   karvo_calibrate evaluate [--data DIR] [--calibration DIR]
//   karvo_calibrate report   [--data DIR] [--calibration DIR] [--plots DIR]
//   karvo_calibrate model    [--data DIR]
//
// --data defaults to ../shared/data beside the repository, --out and
// --calibration to the repository's data/ folder, --plots to docs/calibration.
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "calibration_file.h"
#include "evaluation.h"
#include "match_data.h"
#include "plots.h"
#include "scoring_model.h"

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

int usage() {
    std::cerr << "usage: karvo_calibrate fit|evaluate|report|model [--data DIR] [--out DIR]"
                 " [--calibration DIR] [--plots DIR]\n";
    return 2;
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

int runFit(const std::string& dataDir, const std::string& outDir) {
    for (Format format : {Format::odi, Format::t20}) {
        const FormatInfo& info = formatInfo(format);
        const MatchData data = loadMatchData(dataDir, format);
        const ScoringModel model = fitScoringModel(data);
        const CalibrationSet set = buildCalibration(model, format, shippedOptions(format));
        const std::string path = outDir + "/" + info.calibrationName;
        writeFile(path, calibrationText(set));
        std::printf("%s: %d first innings, %lld balls; wicket elasticity across chases by target %.3f"
                    " (se %.3f, %d groups), across grounds %.3f (se %.3f, %d grounds), used %.2f -> %s\n",
                    info.tag, model.innings, model.balls, model.chaseElasticity.value,
                    model.chaseElasticity.stdError, model.chaseElasticity.groups, model.groundElasticity.value,
                    model.groundElasticity.stdError, model.groundElasticity.groups,
                    shippedOptions(format).wicketElasticity, path.c_str());
    }
    return 0;
}

int runEvaluate(const std::string& dataDir, const std::string& calibrationDir, const std::string& plotsDir,
                bool plots) {
    const ResourceTable2002 table2002 = loadResourceTable2002(dataDir + "/resource-table-standard-2002.csv");
    std::printf("par scores from %s\n\n",
                ParSource::usesProgramsLibrary() ? "the programs' own library (cometd, plainParScore)"
                                                 : "the tool's copy of the programs' arithmetic");
    for (Format format : {Format::odi, Format::t20}) {
        const FormatInfo& info = formatInfo(format);
        const MatchData data = loadMatchData(dataDir, format);
        ParSource pars(calibrationDir + "/" + info.calibrationName);
        const std::vector<ChaseState> states = chaseStates(data, pars, table2002);
        const std::vector<GroupFigures> groups = fairnessBreakdown(states, format);
        std::printf("### %s (%s)\n\n%s\n", format == Format::odi ? "50 overs" : "20 overs",
                    info.calibrationName, fairnessMarkdown(groups).c_str());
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

int runModel(const std::string& dataDir) {
    for (Format format : {Format::odi, Format::t20}) {
        const MatchData data = loadMatchData(dataDir, format);
        const ScoringModel model = fitScoringModel(data);
        const CalibrationSet set = buildCalibration(model, format, shippedOptions(format));
        std::printf("%s: elasticity used %.3f\n", formatInfo(format).tag, shippedOptions(format).wicketElasticity);
        for (const Band& band : set.bands) {
            std::printf("  level %6.0f total %6.1f runFactor %.3f hazardFactor %.3f | prog50 %.2f | w0@50 %.2f w3@50 %.2f w6@50 %.2f w3@80 %.2f\n",
                        band.level, band.totalRuns, band.model.runFactor, band.model.hazardFactor,
                        band.progress[50], band.wickets[0][50], band.wickets[3][50], band.wickets[6][50],
                        band.wickets[3][80]);
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return usage();
    }
    const std::string command = argv[1];
    std::map<std::string, std::string> options{{"--data", KARVO_DEFAULT_DATA_DIR},
                                               {"--out", KARVO_DEFAULT_OUT_DIR},
                                               {"--calibration", KARVO_DEFAULT_OUT_DIR},
                                               {"--plots", KARVO_DEFAULT_PLOTS_DIR}};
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
            return runFit(options["--data"], options["--out"]);
        }
        if (command == "evaluate") {
            return runEvaluate(options["--data"], options["--calibration"], options["--plots"], false);
        }
        if (command == "report") {
            return runEvaluate(options["--data"], options["--calibration"], options["--plots"], true);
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
