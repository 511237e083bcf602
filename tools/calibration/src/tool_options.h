// The calibration tool's command line: a command and options, each option a
// name and a value. Everything is checked before any work starts: an unknown
// command, option or setting, a missing value, or a value that is not wholly
// what the option takes, is refused with the usage text.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "calibration_file.h"
#include "match_choice.h"
#include "match_data.h"

// A command line the tool does not take; what() names the fault.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Every command and option, as shown when the command line is refused.
const std::string& usageText();

// The options that come once for each format.
struct FormatOptions {
    std::string settings;  // "key=value,...": overrides of the shipped settings
    std::string grid;      // settings to try, separated by ';'
    std::string cutoff;    // YYYY-MM-DD: the matches before it and those from it on
};

struct ToolOptions {
    // Cricsheet's downloads: zip archives, or folders of them or of JSON
    // files, separated by commas.
    std::string dataDir;
    std::string outDir;
    // A folder of records of earlier fits: fit again on what they name.
    std::string recordDir;
    std::string calibrationDir;
    std::string plotsDir;
    std::string scratchDir;
    int folds = 10;
    FormatOptions odi{"", "", "2021-01-01"};
    FormatOptions t20{"", "", "2023-01-01"};
    // The matches a fit takes as its own (--competition, --team-type,
    // --match-type, --from, --before); every match when nothing is chosen.
    MatchChoice choice;
    std::string poolGrid = "0,100,300,1000";  // pool weights a competition's study tries
    // The pool of the win models that judge a competition's revised targets
    // (--judge-pool); below 0 (all), every match alike.
    double judgePool = -1.0;
    std::string until;       // YYYY-MM-DD: the last day a refresh reads; empty for every day
    std::string candidates;  // further calibration folders, separated by commas
    bool breakdown = false;
    bool models = false;
    bool plotsOut = false;
    int draws = 0;
    bool splitByDate = false;  // --split date; otherwise by folds of match ids
    // --players women: the women's matches, settings and calibration files.
    // Every output folder and cut-off left at its default then follows the
    // women's (their own folder below the default, their own cut-offs).
    Players players = Players::men;
    // The published 2002 table's file.
    std::string table2002;

    const FormatOptions& of(Format format) const { return format == Format::odi ? odi : t20; }
};

struct ToolCall {
    std::string command;
    ToolOptions options;
};

// The command and its options from the arguments after the program's name,
// on top of `defaults`. Throws UsageError.
ToolCall parseArguments(const std::vector<std::string>& arguments, const ToolOptions& defaults);

// `options` with "key=value,key=value" overrides applied (empty items are
// passed over). Throws UsageError on an unknown key or a value that is not
// wholly a number.
CalibrationOptions withOverrides(CalibrationOptions options, const std::string& overrides);

// Every setting of `options`, exactly, as withOverrides reads them back.
std::string settingsText(const CalibrationOptions& options);

// `options` with every folder and cut-off that is still `defaults`'s made
// the women's, when the call is for the women's matches.
ToolOptions forPlayers(ToolOptions options, const ToolOptions& defaults);

// The year of a YYYY-MM-DD date already checked by parseArguments.
int yearOf(const std::string& date);
