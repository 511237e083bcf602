/*
 * Turns a path into a list of sources that hand out JSON files as byte strings, from a zip archive
 * through libzip or from files on disk. openSources picks the kind of source. Callers then use
 * size() and pass a file number below it to name, folder and read. A zip source lists its entries
 * once and reads through the handle it opened at the start, while a folder source opens each file
 * only when it is read.
 */
#include "json_sources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <zip.h>

namespace fs = std::filesystem;

namespace {

bool endsWith(const std::string& text, const std::string& tail)
{
    // The size test has to come first: with a shorter text the subtraction would wrap round and
    // compare would throw. For "a.json" and ".json" the comparison starts at position 1.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A zip download. The archive stays open while the source lives; its
// directory is checked against the files when it is opened, and each
// file's checksum when it is read, so a truncated or corrupt download
// stops the reading rather than giving part of a match.
class ZipSource : public JsonSource {
public:
    explicit ZipSource(std::string path) : path_(std::move(path))
    {
        int code = 0;
        // When this fails there is no archive to ask for its error, only the code, so the message
        // is built from a zip_error_t. Nothing is left to release, which matters because a
        // constructor that throws gets no destructor call.
        archive_ = zip_open(path_.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
        if (archive_ == nullptr) {
            zip_error_t error;
            zip_error_init_with_code(&error, code);
            // Copied into a string because the text belongs to the error, which zip_error_fini
            // clears.
            const std::string reason = zip_error_strerror(&error);
            zip_error_fini(&error);
            throw ArchiveError(path_ + ": not a readable zip archive (" + reason + "): truncated or corrupt?");
        }
        const zip_int64_t count = zip_get_num_entries(archive_, 0);
        // Keeps archive indexes, so a file number is a position in files_ and not in the archive:
        // with the entries README.txt, a.json, b.json, file 0 is entry 1.
        for (zip_int64_t i = 0; i < count; ++i) {
            const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0);
            if (name != nullptr && endsWith(name, ".json")) {
                files_.push_back(static_cast<zip_uint64_t>(i));
            }
        }
        // The download's own name stands for the folder its files sit in.
        folder_ = fs::path(path_).stem().string();
    }
    // Discarding closes the archive without writing anything back. Copying is deleted below
    // because two copies would discard the same handle.
    ~ZipSource() override { zip_discard(archive_); }
    ZipSource(const ZipSource&) = delete;
    ZipSource& operator=(const ZipSource&) = delete;

    const std::string& path() const override { return path_; }
    std::size_t size() const override { return files_.size(); }
    std::string name(std::size_t file) const override { return zip_get_name(archive_, files_.at(file), 0); }
    std::string folder(std::size_t file) const override
    {
        // "ipl_json/1082591.json" gives "ipl_json" from its own path; a bare "1082591.json" in
        // ipl_json.zip gives the same from folder_.
        const fs::path inside(name(file));
        return inside.has_parent_path() ? inside.parent_path().filename().string() : folder_;
    }
    std::string read(std::size_t file) const override
    {
        const zip_uint64_t index = files_.at(file);
        zip_stat_t stat;
        zip_stat_init(&stat);
        // The size must be known before reading, as it fixes both the buffer and the end of the
        // loop below.
        if (zip_stat_index(archive_, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
            fail(file, zip_strerror(archive_));
        }
        zip_file_t* opened = zip_fopen_index(archive_, index, 0);
        if (opened == nullptr) {
            fail(file, zip_strerror(archive_));
        }
        std::string bytes(stat.size, '\0');
        zip_uint64_t got = 0;
        // zip_fread may give fewer bytes than asked for, so it is called until the stated size is
        // reached. Zero before then means the data ended early, a negative count an error.
        while (got < stat.size) {
            const zip_int64_t n = zip_fread(opened, bytes.data() + got, stat.size - got);
            if (n <= 0) {
                // The reason is taken before zip_fclose, which frees the handle that owns the
                // text.
                const std::string reason = n < 0 ? zip_file_strerror(opened) : "ends early";
                zip_fclose(opened);
                fail(file, reason);
            }
            got += static_cast<zip_uint64_t>(n);
        }
        // Reading one byte more reaches the end, where the checksum is checked.
        char beyond = 0;
        // Only 0 is good here: 1 means the entry runs past its stated size, a negative count that
        // libzip found an error at the end.
        const zip_int64_t more = zip_fread(opened, &beyond, 1);
        const std::string reason = more < 0 ? zip_file_strerror(opened) : "";
        // zip_fclose stands first so that the short circuit cannot skip it and the handle is
        // closed on every outcome.
        if (zip_fclose(opened) != 0 || more != 0) {
            fail(file, reason.empty() ? "longer than its directory says" : reason);
        }
        return bytes;
    }

private:
    // Being noreturn, it lets read go on after a failed check without a return of its own.
    [[noreturn]] void fail(std::size_t file, const std::string& reason) const
    {
        throw ArchiveError(path_ + ": " + name(file) + " cannot be read whole (" + reason +
                           "): the archive is truncated or corrupt");
    }

    std::string path_;
    std::string folder_;
    zip_t* archive_ = nullptr;
    std::vector<zip_uint64_t> files_;
};

// JSON files in a folder and below it, in the order of their paths.
class FolderSource : public JsonSource {
public:
    FolderSource(std::string path, std::vector<fs::path> files) : path_(std::move(path)), files_(std::move(files)) {}

    const std::string& path() const override { return path_; }
    std::size_t size() const override { return files_.size(); }
    // generic_string writes forward slashes on every platform, so names look like those inside an
    // archive.
    std::string name(std::size_t file) const override { return fs::relative(files_.at(file), path_).generic_string(); }
    std::string folder(std::size_t file) const override
    {
        return fs::absolute(files_.at(file)).parent_path().filename().string();
    }
    std::string read(std::size_t file) const override
    {
        std::ifstream in(files_.at(file), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // Tests the input stream, which is in a failed state when the file did not open. An empty
        // file marks only the output stream as failed, so it gives an empty string.
        if (!in) {
            throw ArchiveError(files_.at(file).string() + " cannot be read");
        }
        return bytes.str();
    }

private:
    std::string path_;
    std::vector<fs::path> files_;
};

}  // namespace

std::vector<std::unique_ptr<JsonSource>> openSources(const std::string& path)
{
    std::vector<std::unique_ptr<JsonSource>> sources;
    std::error_code error;
    // The error_code overloads answer false for a path that does not exist, which then ends in the
    // ArchiveError below. A regular file is opened as a zip whatever its extension.
    if (fs::is_regular_file(path, error)) {
        sources.push_back(std::make_unique<ZipSource>(path));
        return sources;
    }
    if (!fs::is_directory(path, error)) {
        throw ArchiveError(path + ": no such archive or folder");
    }
    std::vector<fs::path> archives;
    std::vector<fs::path> jsonFiles;
    for (auto it = fs::recursive_directory_iterator(path); it != fs::recursive_directory_iterator(); ++it) {
        const fs::directory_entry& entry = *it;
        if (!entry.is_regular_file()) {
            continue;
        }
        const std::string name = entry.path().filename().string();
        // Archives count only directly in the folder; one in a subfolder is passed over, while
        // JSON files are taken at any depth.
        if (endsWith(name, ".zip") && it.depth() == 0) {
            archives.push_back(entry.path());
        } else if (endsWith(name, ".json")) {
            jsonFiles.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order, so sorting keeps the order of sources and files
    // the same from run to run.
    std::sort(archives.begin(), archives.end());
    std::sort(jsonFiles.begin(), jsonFiles.end());
    for (const fs::path& archive : archives) {
        sources.push_back(std::make_unique<ZipSource>(archive.string()));
    }
    if (!jsonFiles.empty()) {
        sources.push_back(std::make_unique<FolderSource>(path, std::move(jsonFiles)));
    }
    if (sources.empty()) {
        throw ArchiveError(path + ": holds no zip archive and no JSON file");
    }
    return sources;
}
