#include "reference_calibration.h"

#include <cmath>

#include "calibration_file.h"

namespace {

// Resources left with `oversLeft` overs (a real number) and w wickets lost,
// straight between whole overs.
double resourcesLeft(const ResourceTable2002& table, double oversLeft, int w)
{
    const int whole = static_cast<int>(std::floor(oversLeft));
    if (whole >= 50) {
        return table[50][w];
    }
    const double f = oversLeft - whole;
    return table[whole][w] + (table[whole + 1][w] - table[whole][w]) * f;
}

}  // namespace

std::string table2002CalibrationText(const ResourceTable2002& table, Format format)
{
    const FormatInfo& info = formatInfo(format);
    CalibrationSet set;
    set.format = format;
    const double full50 = table[50][0];
    const double fullQuota = table[info.overs][0];
    for (Band& band : set.bands) {
        for (int p = 1; p <= 100; ++p) {
            // p percent of 300 balls is p / 2 overs.
            band.progress[p] = 100.0 * resourcesLeft(table, p / 2.0, 0) / full50;
            const double oversLeft = info.overs * (100.0 - p) / 100.0;
            for (int w = 0; w < wicketStates; ++w) {
                band.wickets[w][p] = 100.0 * (1.0 - resourcesLeft(table, oversLeft, w) / fullQuota);
            }
        }
    }
    return calibrationText(set);
}
