#include "driver/par_files.h"

#include <cstdio>
#include <fstream>

#include "driver/stop.h"

std::string DiskParScoreFiles::pathOf(std::string_view name) const
{
    return directory_ + "/" + std::string(name);
}

void DiskParScoreFiles::open(std::string_view name)
{
    // Opening for appending creates a missing file and leaves an existing
    // one as it is.
    std::ofstream file(pathOf(name), std::ios::app);
    if (!file)
        throw StopProgram("Cannot open the par score file " + std::string(name) +
                          " for writing; the program stops.");
}

void DiskParScoreFiles::replace(std::string_view name, const std::string& content)
{
    const std::string path = pathOf(name);
    const std::string fresh = path + ".new";
    const auto failed = [&] {
        return StopProgram("Cannot write the par score file " + std::string(name) + "; the program stops.");
    };

    // Write the whole table beside the old file and put it in place in one
    // step, so the file holds the old tables or the new ones, never part.
    {
        std::ofstream file(fresh, std::ios::binary | std::ios::trunc);
        if (file) {
            file << content;
            file.close();
            if (file && std::rename(fresh.c_str(), path.c_str()) == 0) return;
            std::remove(fresh.c_str());
        }
    }
    // A folder we may not create files in, but whose par file is writable.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) throw failed();
    file << content;
    file.close();
    if (!file) throw failed();
}
