// The figures of the programs that the page needs before its engine has
// loaded (to read "30.2" as balls, to ask for the wickets lost, 0 to 9) or
// to lay out the par tables (a column for each number of wickets lost), and
// the calibration sets the programs ship (each one's name, its folder and
// the formats it has a file for), written by the web build as the page's
// module case_facts.js from the programs' own constants and list, so that
// none is typed again in JavaScript.
#include <cstdio>
#include <string>

#include "case_core/entry_rules.h"
#include "curves/calibration_files.h"
#include "curves/scoring_curves.h"

int main()
{
    std::printf("// The programs' own figures, written by the build (web/src/case_facts.cpp).\n"
                "export const ballsPerOver = %d;\n"
                "export const mostWickets = %d;\n"
                "export const wicketColumns = %d;\n",
                ballsPerOver, static_cast<int>(mostWicketsAtStoppage), wicketColumns);
    // The names and folders hold letters, digits and blanks only.
    std::string sets;
    for (const ShippedCalibrationSet& set : calibrationSets) {
        std::string formats;
        for (const FormatFacts* format : formatFactsList)
            if (hasFileFor(set, *format)) formats += (formats.empty() ? "'" : ", '") + std::string(format->name) + "'";
        sets += "  { name: '" + std::string(set.name) + "', folder: '" + std::string(set.folder) + "', formats: [" +
                formats + "] },\n";
    }
    std::printf("// The calibration sets the programs ship, the default first.\n"
                "export const calibrationSets = [\n%s];\n",
                sets.c_str());
    return 0;
}
