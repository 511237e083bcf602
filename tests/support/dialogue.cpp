/*
 * Builds calibration tables and expected console texts for tests that need no calibration file.
 * The table builders meet in tableOfBands, which calls the given functions once for each value it
 * stores; uniformTable and smoothTable only supply those functions. calibrationText turns a
 * finished table into comma-separated lines in the same row order.
 */
#include "support/dialogue.h"

#include <cmath>
#include <cstdio>

CalibrationTable tableOfBands(const std::function<float(int, int)>& progress,
                              const std::function<float(int, int, int)>& wicketPar)
{
    CalibrationTable table;
    for (int band = 1; band <= calibrationBands; ++band)
        for (int p = 1; p <= rowsPerBand; ++p) {
            // Bands lie one after another and percents count from 1, so band 2 at 1 percent is at
            // index rowsPerBand, right behind band 1's last row. There is no row for 0 percent.
            auto& row = table.rows[static_cast<std::size_t>((band - 1) * rowsPerBand + p - 1)];
            row[0] = progress(band, p);
            // Column 0 holds the progress, so w wickets lost are found in column w + 1.
            for (int w = 0; w < wicketColumns; ++w) row[static_cast<std::size_t>(w + 1)] = wicketPar(band, w, p);
        }
    return table;
}

CalibrationTable uniformTable(const std::function<float(int)>& progress,
                              const std::function<float(int, int)>& wicketPar)
{
    // Both wrappers drop the band number. They hold references to the arguments, which is enough
    // because the table is filled before the call returns.
    return tableOfBands([&](int, int p) { return progress(p); }, [&](int, int w, int p) { return wicketPar(w, p); });
}

float throughKnots(std::initializer_list<std::pair<int, float>> knots, int percent)
{
    // Knots must rise in percent and begin above 0, since each segment divides by the distance
    // between its ends.
    std::pair<int, float> from{0, 0.0f};
    for (auto to : knots) {
        if (percent <= to.first)
            return from.second + (to.second - from.second) * static_cast<float>(percent - from.first) /
                                     static_cast<float>(to.first - from.first);
        from = to;
    }
    // Past the last knot the line runs on to (100, 100): with the single knot (50, 80), 75 percent
    // gives 80 + 20 * 25 / 50 = 90.
    return from.second +
           (100.0f - from.second) * static_cast<float>(percent - from.first) / static_cast<float>(100 - from.first);
}

CalibrationTable smoothTable()
{
    // Four decimals, as a calibration file holds them.
    const auto fourDecimals = [](double value) { return static_cast<float>(std::round(value * 1e4) / 1e4); };
    return tableOfBands(
        [&](int band, int p) {
            // The scale goes from 40 in band 1 to 90 in band 6, so later bands bend less. Dividing
            // by the value at 100 percent makes each curve end at 100.
            const double scale = 30.0 + 10.0 * band;
            return fourDecimals(100.0 * (1.0 - std::exp(-p / scale)) / (1.0 - std::exp(-100.0 / scale)));
        },
        [&](int band, int w, int p) {
            const double x = p / 100.0;
            // More wickets raise the exponent and lower the curve: band 2 with 4 wickets has
            // exponent 1.9, about 26.8 at 50 percent.
            return fourDecimals(p == 100 ? 100.0 : 100.0 * std::pow(x, 1.0 + 0.25 * w - 0.05 * band));
        });
}

std::string calibrationText(const CalibrationTable& table)
{
    std::string text;
    char number[32];
    for (const auto& row : table.rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            // Four decimals lose nothing of smoothTable's values, but would round a table holding
            // finer ones.
            std::snprintf(number, sizeof number, "%s%.4f", i == 0 ? "" : ",", static_cast<double>(row[i]));
            text += number;
        }
        text += "\n";
    }
    return text;
}

// The header's extern declarations give these constants external linkage; without that include
// they would be local to this file.
const std::string announcementLines = "  \n"
                                      "  Parscore tables are created for referring to the\n"
                                      "  Ball by ball and Over by over parscores\n"
                                      "  \n"
                                      "  Open the files PAROVER or PARBALL using notepad\n"
                                      "  or wordpad to see OR print the Parscores\n"
                                      "  \n";
const std::string closingLines = "\n\n\n"
                                 "   I hope the results are up to your satisfaction\n"
                                 "     Thank you very much for using the Programme\n"
                                 "                                   Regards,       \n"
                                 "                                  MORVEL\n";
const std::string anotherCasePrompt = "\n\n\n  DO YOU WANT TO TRY ANOTHER CASE (Y/N)";
