// Reading Cricsheet's downloads: the seconds and the peak memory of indexing
// the archives given and then streaming every match of both formats, men's
// and women's, through the reader, as a fit reads them. One run a process,
// so that the peak is this run's alone; bench/cricsheet_reader.sh runs it
// on more and more archives to show the peak stays flat as matches grow.
//   karvo_read_downloads ARCHIVE_OR_FOLDER...
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "cricsheet_reader.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> paths(argv + 1, argv + argc);
    const auto start = std::chrono::steady_clock::now();
    const CricsheetReader reader(paths);
    std::size_t matches = 0;
    long long deliveries = 0;
    for (const Format format : toolFormats) {
        for (const Players players : {Players::men, Players::women}) {
            reader.forEachMatch({format, players, {}}, [&](Match&& match) {
                ++matches;
                deliveries += static_cast<long long>(match.first.size() + match.second.size());
            });
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%zu archives/folders, %zu files, %zu matches, %lld deliveries: %.1f s, peak %.1f MiB\n", paths.size(),
                reader.summary().files, matches, deliveries, seconds, static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
