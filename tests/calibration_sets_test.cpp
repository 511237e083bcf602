// The calibration sets: one list read by the programs' options, usage and
// title screen and by the build. A set without a file for a format is
// refused for that format, by name, before any question; shown with a list
// of the tests' own that has a 20-over-only set.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "curves/calibration_files.h"
#include "driver/program_options.h"

namespace {

// The shipped sets and one more with a 20-over file only.
constexpr ShippedCalibrationSet withATwentyOverSet[] = {
    calibrationSets[0],
    calibrationSets[1],
    {"league", "league", "with a league's own curves", "fitted on one league's matches", "t20"},
};

TEST(CalibrationSets, EachHasAUniqueNameKnownFormatsAndTheDefaultShowsNoLine)
{
    std::set<std::string_view> names;
    for (const ShippedCalibrationSet& set : calibrationSets) {
        SCOPED_TRACE(set.name);
        // The insertion reports false for a name already in the set, which is how a duplicate
        // shows.
        EXPECT_TRUE(names.insert(set.name).second);
        std::istringstream formats{std::string(set.formats)};
        // The formats are one text of names split at white space; each word must equal the name of
        // a described format, so a misspelt one fails here.
        for (std::string format; formats >> format;) {
            bool known = false;
            for (const FormatFacts* described : formatFactsList) known = known || described->name == format;
            EXPECT_TRUE(known) << format;
        }
    }
    EXPECT_EQ(defaultCalibrationSet().folder, "");
    EXPECT_EQ(defaultCalibrationSet().titleLine, "");
    // The line built for a choice is checked apart from the set's own, since an empty set line
    // must not turn into a title naming the file.
    EXPECT_EQ(shippedCalibrationChoice(defaultCalibrationSet(), odiFacts).titleLine, "");
}

// The build reads the list's rows for the files it copies, installs and
// builds into the library: it must read every row, in order.
TEST(CalibrationSets, TheBuildShipsTheFilesOfEveryRow)
{
    std::string listed;
    for (const FormatFacts* format : formatFactsList)
        for (const ShippedCalibrationSet& set : calibrationSets)
            if (hasFileFor(set, *format)) {
                // Appended piece by piece: g++ 12 at -O3 warns falsely
                // (-Wrestrict) on a literal added to a temporary string.
                listed += listed.empty() ? "" : ",";
                listed += calibrationFileOf(set, *format);
            }
    EXPECT_EQ(listed, KARVO_SHIPPED_CALIBRATIONS);
}

TEST(CalibrationSets, ASetWithoutAFormatsFileIsRefusedForThatFormatOnly)
{
    // The same name is refused or accepted by format alone: an empty text means accepted.
    EXPECT_EQ(calibrationSetRefusal("league", odiFacts, withATwentyOverSet),
              "\"league\" has no calibration file for 50-over matches");
    EXPECT_EQ(calibrationSetRefusal("league", t20Facts, withATwentyOverSet), "");
    // An unknown name gets a different refusal, which lists the names of the list passed in, so
    // the tests' added set appears in it.
    EXPECT_EQ(calibrationSetRefusal("girls", t20Facts, withATwentyOverSet), "must be \"men\", \"women\" or \"league\"");
    // With no list passed, the shipped sets are used.
    EXPECT_EQ(calibrationSetRefusal("women", odiFacts), "");

    // The option comes from the set's name in the list passed. The refusal wraps the set's own
    // reason in the program's name, the option and a full stop.
    const ProgramArguments odi = readProgramArguments("karvo50", odiFacts, {"--league"}, withATwentyOverSet);
    EXPECT_EQ(odi.refusal, "karvo50: --league cannot be used: \"league\" has no calibration file for 50-over matches.");
    // A set that has no file for the format must not be offered in that format's usage text
    // either.
    EXPECT_EQ(programUsage("karvo50", odiFacts, withATwentyOverSet).find("league"), std::string::npos);

    const ProgramArguments t20 = readProgramArguments("karvo20", t20Facts, {"--league"}, withATwentyOverSet);
    EXPECT_EQ(t20.refusal, "");
    // A named set's file is its folder joined to the format's file name; it does not count as
    // given by path, unlike a file given with --calibration.
    EXPECT_EQ(t20.calibration.file, "league/D202014");
    EXPECT_FALSE(t20.calibration.byPath);
    EXPECT_EQ(t20.calibration.titleLine, "        with a league's own curves (calibration file league/D202014)");
    // The line end is part of the text sought, so no further option can follow. The order is fixed
    // too, with --men after the other sets.
    EXPECT_NE(programUsage("karvo20", t20Facts, withATwentyOverSet)
                  .find("Usage: karvo20 [--women | --league | --men | --calibration PATH]\n"),
              std::string::npos);
}

TEST(ProgramArguments, ChooseOneCalibrationByNameOrByPath)
{
    // Repeating the same path is accepted, while two different paths are refused. A refusal names
    // the two options in the order they were given, so a path with a set is tried both ways round.
    // No arguments and --men must give the same file and an empty title line.
    struct Row {
        const char* name;
        std::vector<std::string_view> arguments;
        std::string file;  // the file read; "" when refused
        bool byPath;
        std::string titleLine;
        std::string refusal;
    } const rows[] = {
        {"none", {}, "D502014", false, "", ""},
        {"men", {"--men"}, "D502014", false, "", ""},
        {"women",
         {"--women"},
         "women/D502014",
         false,
         "        for women's matches (calibration file women/D502014)",
         ""},
        {"a path",
         {"--calibration", "my/curves"},
         "my/curves",
         true,
         "        with the calibration file my/curves",
         ""},
        {"the same path twice",
         {"--calibration", "a", "--calibration", "a"},
         "a",
         true,
         "        with the calibration file a",
         ""},
        {"a path and a set",
         {"--calibration", "a", "--women"},
         "",
         false,
         "",
         "karvo50: --calibration and --women cannot both be given; choose the calibration of one."},
        {"a set and a path",
         {"--men", "--calibration", "a"},
         "",
         false,
         "",
         "karvo50: --men and --calibration cannot both be given; choose the calibration of one."},
        {"two paths",
         {"--calibration", "a", "--calibration", "b"},
         "",
         false,
         "",
         "karvo50: --calibration and --calibration cannot both be given; choose the calibration of one."},
        {"no path", {"--calibration"}, "", false, "", "karvo50: --calibration needs the path of a calibration file."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // No list is passed, so these rows run against the shipped sets and depend on their names
        // and folders.
        const ProgramArguments read = readProgramArguments("karvo50", odiFacts, row.arguments);
        EXPECT_EQ(read.refusal, row.refusal);
        EXPECT_FALSE(read.help);
        // A refused row ends here: its file, path flag and title line are placeholders and are not
        // compared. The refusal and the help flag have been checked for it by now.
        if (!row.refusal.empty()) continue;
        EXPECT_EQ(read.calibration.file, row.file);
        EXPECT_EQ(read.calibration.byPath, row.byPath);
        EXPECT_EQ(read.calibration.titleLine, row.titleLine);
    }
}

}  // namespace
