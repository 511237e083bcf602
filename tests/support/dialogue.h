#pragma once
// Calibration tables made for the tests, and console texts that many
// whole-run tests share. A whole run in memory is runInMemory.

#include <functional>
#include <string>

#include "curves/calibration_table.h"
#include "support/memory_run.h"

// A calibration table from its values: progress by band (1 to 6) and whole
// percent, wicket par by band, wickets lost and whole percent.
CalibrationTable tableOfBands(const std::function<float(int band, int percent)>& progress,
                              const std::function<float(int band, int wickets, int percent)>& wicketPar);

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

// Console texts that many dialogues share: the seven lines announcing the
// par score files, the closing lines and the question that ends every case.
extern const std::string announcementLines;
extern const std::string closingLines;
extern const std::string anotherCasePrompt;
