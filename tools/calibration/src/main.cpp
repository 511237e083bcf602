// karvo_calibrate: fits the calibration files D502014 and D202014 from the
// ball-by-ball match data, and measures how fair their par scores are.
//
//   karvo_calibrate COMMAND [OPTION VALUE]...
//
// usageText (tool_options.cpp) lists every command and option; the commands
// are the rows of commandTable (tool_commands.cpp).
//
// holdout measures the par scores out of sample: curves fitted on the
// matches before the cut-off are judged on the later matches, and, for
// every one of N folds of the matches (split by match id), curves fitted on
// the other folds are judged on that fold. Settings can be overridden for
// trials (keys: quantile, weight, power, elasticity, halflife, ...).
//
// --data defaults to the development matches, Cricsheet's downloads in
// ../shared/data/cricsheet beside the repository; --out and --calibration
// to the repository's data/ folder, --plots to docs/calibration.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tool_commands.h"

#ifndef KARVO_DEFAULT_DATA_DIR
#define KARVO_DEFAULT_DATA_DIR "../shared/data/cricsheet"
#endif
#ifndef KARVO_DEFAULT_TABLE_2002
#define KARVO_DEFAULT_TABLE_2002 "data/reference/resource-table-2002.csv"
#endif
#ifndef KARVO_DEFAULT_OUT_DIR
#define KARVO_DEFAULT_OUT_DIR "data"
#endif
#ifndef KARVO_DEFAULT_PLOTS_DIR
#define KARVO_DEFAULT_PLOTS_DIR "docs/calibration"
#endif

int main(int argc, char** argv)
{
    ToolOptions defaults;
    defaults.dataDir = KARVO_DEFAULT_DATA_DIR;
    defaults.outDir = KARVO_DEFAULT_OUT_DIR;
    defaults.calibrationDir = KARVO_DEFAULT_OUT_DIR;
    defaults.plotsDir = KARVO_DEFAULT_PLOTS_DIR;
    defaults.table2002 = KARVO_DEFAULT_TABLE_2002;
    defaults.scratchDir = (std::filesystem::temp_directory_path() / "karvo-holdout").string();
    return runTool(std::vector<std::string>(argv + 1, argv + argc), defaults, std::cerr);
}
