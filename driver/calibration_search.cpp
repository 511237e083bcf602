/*
 * Finds and opens the calibration file. runningProgram gives calibrationCandidates its anchor,
 * chooseCalibrationFile takes the first of those places that exists, and loadCalibrationFile
 * parses it. Failure to find or open a file ends in StopProgram, whose text is meant for the user.
 */
#include "driver/calibration_search.h"

#include <fstream>
#include <system_error>

#include "ground/stop.h"

// The build passes the folder computed from the install layout; this is the
// usual one, <prefix>/bin beside <prefix>/share/karvo.
#ifndef KARVO_CALIBRATION_FOLDER
#define KARVO_CALIBRATION_FOLDER "../share/karvo"
#endif

namespace fs = std::filesystem;

std::string_view shippedCalibrationFolder()
{
    return KARVO_CALIBRATION_FOLDER;
}

std::vector<fs::path> calibrationCandidates(std::string_view fileName, const fs::path& program,
                                            std::string_view dataFolder)
{
    std::vector<fs::path> candidates{fs::path(fileName)};
    // A program at /opt/bin/p and the folder ../share/karvo give /opt/share/karvo; normalising
    // removes the "bin/.." from the path that messages show.
    if (!program.empty())
        candidates.push_back((program.parent_path() / fs::path(dataFolder) / fs::path(fileName)).lexically_normal());
    return candidates;
}

std::string chooseCalibrationFile(std::string_view fileName, const std::vector<fs::path>& candidates)
{
    std::string places;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        std::error_code error;
        // The error_code form does not throw on a filesystem error: such a place counts as absent
        // and the search goes on.
        if (fs::exists(candidates[i], error)) return candidates[i].string();
        const fs::path absolute = fs::absolute(candidates[i], error);
        if (i > 0) places += i + 1 == candidates.size() ? " and " : ", ";
        places += (error ? candidates[i] : absolute).string();
    }
    throw StopProgram("Cannot open the calibration file " + std::string(fileName) + "; looked for " + places +
                      "; the program stops.");
}

fs::path runningProgram()
{
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    // An empty path makes calibrationCandidates offer the working directory alone.
    if (error) return {};
    return program;
}

CalibrationTable loadCalibrationFile(const std::string& path)
{
    std::ifstream file(path);
    if (!file) throw StopProgram("Cannot open the calibration file " + path + "; the program stops.");
    return readCalibrationTable(file, path);
}
