// Where Cricsheet's match files come from: its zip downloads as they are
// (JSON files at the top, a README.txt beside them), or a folder of JSON
// files. Each source lists its JSON files and hands out one at a time.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// An archive that cannot be read whole: truncated, corrupt, or not a zip
// archive at all. what() names the archive.
struct ArchiveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class JsonSource {
public:
    virtual ~JsonSource() = default;

    // The archive's or folder's path, as given.
    virtual const std::string& path() const = 0;
    // How many JSON files it holds.
    virtual std::size_t size() const = 0;
    // The file's name within the source: "1082591.json", "ipl_json/1082591.json".
    virtual std::string name(std::size_t file) const = 0;
    // The name of the download or folder the file stands in ("ipl_json"):
    // a league's download names its competition.
    virtual std::string folder(std::size_t file) const = 0;
    // The file's bytes. Throws ArchiveError when they cannot be read whole.
    virtual std::string read(std::size_t file) const = 0;
};

// The sources at `path`: a zip archive; or a folder, each zip archive in it
// (in the order of their names) and then, when it holds any, its JSON files
// (below it too) as one more source. Throws ArchiveError when `path` is
// neither, holds nothing to read, or an archive's directory is unreadable.
std::vector<std::unique_ptr<JsonSource>> openSources(const std::string& path);
