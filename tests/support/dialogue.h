#pragma once
// Drives a whole run of one program in memory: the typed lines in, the
// console output, the error stream, the exit status and the par files out.

#include <functional>
#include <map>
#include <string>

#include "curves/calibration_table.h"
#include "driver/match_format.h"

struct DialogueRun {
    std::string out;
    std::string errors;
    int status = 0;
    std::map<std::string, std::string> files;
};

DialogueRun runDialogue(const MatchFormat& format, const std::string& input, const CalibrationTable& table,
                        std::map<std::string, std::string> filesBefore = {});

// A calibration table whose six bands are all the same, so every derivation
// gives exactly these curves: progress and wicket values by whole percent.
CalibrationTable uniformTable(const std::function<float(int percent)>& progress,
                              const std::function<float(int wickets, int percent)>& wicketPar);

// A straight-line curve through (0, 0), the given knots and (100, 100).
float throughKnots(std::initializer_list<std::pair<int, float>> knots, int percent);

// A smooth table with six different bands, like a real calibration.
CalibrationTable smoothTable();
// The same table as calibration file text.
std::string calibrationText(const CalibrationTable& table);

// The output of the title screen and the quota entry, which every transcript
// starts with, is long; tests compare from the first question on.
std::string afterFirstPrompt(const std::string& out);

// Console texts that many dialogues share: the seven lines announcing the
// par score files, the closing lines and the question that ends every case.
extern const std::string announcementLines;
extern const std::string closingLines;
extern const std::string anotherCasePrompt;
