#include "driver/par_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <vector>

#include "ground/stop.h"

namespace fs = std::filesystem;

namespace {

// A step whose failure does no harm and is not reported (keeping a file's
// owner, cutting a restored file back to its length). Taking the result here
// rather than casting it away keeps the fortified build's unused-result
// warnings quiet.
void bestEffort(int result)
{
    static_cast<void>(result);
}

// As many links as the system itself follows before it gives up.
constexpr int mostLinksFollowed = 40;

// The file that `path` stands for, symbolic links followed, so that a table
// replaces the file a link points to and the link stays.
std::string followLinks(const std::string& path)
{
    fs::path current(path);
    for (int hop = 0; hop < mostLinksFollowed; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(current, error))) break;
        const fs::path target = fs::read_symlink(current, error);
        if (error) break;
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return current.string();
}

// Writes `bytes` at the descriptor's position; `written` counts what went
// out before any failure.
bool writeAll(int file, const std::string& bytes, std::size_t& written)
{
    written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(file, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

bool writeAll(int file, const std::string& bytes)
{
    std::size_t written = 0;
    return writeAll(file, bytes, written);
}

bool readAll(int file, std::string& bytes)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

// Makes a rename in the folder of `path` last through a power cut; a folder
// that cannot be flushed has done what it can.
void flushFolderOf(const std::string& path, DurableCalls& calls)
{
    const std::string folder = fs::path(path).parent_path().string();
    const int file = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (file == -1) return;
    calls.flush(file);
    ::close(file);
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The tables of one replace, written so that on any failure every file
// keeps what it held: each table goes first to a new file beside its par
// file, created under a name no other file has and flushed to the disk, and
// only when all are whole are they renamed over the par files, so that even
// a power cut leaves the earlier or the new table. Where the folder refuses
// a new file, the table is written over the par file itself, with what the
// file held kept in memory and put back if anything fails.
class TableReplacement {
public:
    TableReplacement(std::size_t count, DurableCalls& calls) : calls_(calls) { files_.reserve(count); }
    TableReplacement(const TableReplacement&) = delete;
    TableReplacement& operator=(const TableReplacement&) = delete;
    ~TableReplacement();

    // Writes the table beside its file, or marks it for writing in place.
    void prepare(std::string_view name, const std::string& content, const std::string& path);
    // Writes the tables that go in place, then renames the others over
    // their files.
    void complete();

private:
    enum class Way {
        beside,   // a new file, renamed over the par file
        inPlace,  // over the par file, its earlier content kept to put back
        through,  // not a plain file (a device, say): nothing to keep or put back
    };
    struct Table {
        std::string_view name;
        const std::string& content;
        std::string target;  // the par file, links followed
        Way way = Way::beside;
        std::string fresh;  // beside: the new file, until renamed
        int file = -1;      // in place and through: the open par file
        std::string earlier;
        bool touched = false;     // in place: writing over the earlier content has begun
        std::size_t changed = 0;  // in place: bytes written over the earlier content
    };

    [[noreturn]] static void fail(const Table& table)
    {
        throw StopProgram("Cannot write the par score file " + std::string(table.name) + "; the program stops.");
    }
    void writeBeside(Table& table, const struct stat* existing);
    void openInPlace(Table& table);
    void writeInPlace(Table& table);
    void putBack(Table& table);

    DurableCalls& calls_;
    std::vector<Table> files_;
    bool completed_ = false;
};

TableReplacement::~TableReplacement()
{
    for (Table& table : files_) {
        if (!table.fresh.empty()) ::unlink(table.fresh.c_str());
        if (!completed_ && table.touched) putBack(table);
        if (table.file != -1) ::close(table.file);
    }
}

void TableReplacement::prepare(std::string_view name, const std::string& content, const std::string& path)
{
    Table& table = files_.emplace_back(Table{name, content, followLinks(path), Way::beside, {}, -1, {}, false, 0});
    struct stat existing {};
    const bool exists = ::stat(table.target.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        table.way = Way::through;
        table.file = ::open(table.target.c_str(), O_WRONLY | O_TRUNC);
        if (table.file == -1) fail(table);
        return;
    }
    writeBeside(table, exists ? &existing : nullptr);
}

void TableReplacement::writeBeside(Table& table, const struct stat* existing)
{
    std::string name = table.target + ".XXXXXX";
    const int file = ::mkstemp(name.data());
    if (file == -1) {
        if (errno != EACCES && errno != EPERM && errno != EROFS) fail(table);
        table.way = Way::inPlace;
        openInPlace(table);
        return;
    }
    table.fresh = name;
    // The new file takes the place of the old, so it takes its mode and,
    // where that is allowed, its owner (a folder that keeps neither, such
    // as one on a memory stick, still takes the table).
    static_cast<void>(::fchmod(file, existing ? existing->st_mode & 07777 : newFileMode()));
    if (existing && (existing->st_uid != ::geteuid() || existing->st_gid != ::getegid()))
        bestEffort(::fchown(file, existing->st_uid, existing->st_gid));
    bool written = writeAll(file, table.content) && calls_.flush(file) == 0;
    if (::close(file) != 0) written = false;
    if (!written) fail(table);
}

void TableReplacement::openInPlace(Table& table)
{
    table.file = ::open(table.target.c_str(), O_RDWR | O_CREAT, 0666);
    if (table.file == -1 || !readAll(table.file, table.earlier)) fail(table);
}

void TableReplacement::writeInPlace(Table& table)
{
    // What lies beyond the new table is cut off only once every table is
    // written, so that putting the earlier content back never needs more
    // room on the disk than it held.
    table.touched = true;
    bool written = ::lseek(table.file, 0, SEEK_SET) == 0;
    written = written && writeAll(table.file, table.content, table.changed);
    if (written && calls_.flush(table.file) != 0) {
        table.changed = table.content.size();
        written = false;
    }
    if (!written) fail(table);
}

void TableReplacement::putBack(Table& table)
{
    const std::size_t length = std::min(table.changed, table.earlier.size());
    if (::lseek(table.file, 0, SEEK_SET) == 0) writeAll(table.file, table.earlier.substr(0, length));
    bestEffort(::ftruncate(table.file, static_cast<off_t>(table.earlier.size())));
    calls_.flush(table.file);
}

void TableReplacement::complete()
{
    for (Table& table : files_) {
        if (table.way == Way::inPlace) writeInPlace(table);
        if (table.way == Way::through && !writeAll(table.file, table.content)) fail(table);
    }
    for (Table& table : files_) {
        if (table.way != Way::beside) continue;
        if (calls_.rename(table.fresh.c_str(), table.target.c_str()) != 0) fail(table);
        table.fresh.clear();
        flushFolderOf(table.target, calls_);
    }
    for (Table& table : files_) {
        if (table.way != Way::inPlace) continue;
        if (::ftruncate(table.file, static_cast<off_t>(table.content.size())) != 0 || calls_.flush(table.file) != 0)
            fail(table);
    }
    completed_ = true;
    for (Table& table : files_) {
        if (table.file == -1) continue;
        const bool closed = ::close(table.file) == 0;
        table.file = -1;
        if (!closed && table.way == Way::through) fail(table);
    }
}

}  // namespace

int DurableCalls::flush(int file)
{
    return ::fsync(file);
}

int DurableCalls::rename(const char* from, const char* to)
{
    return ::rename(from, to);
}

DurableCalls& systemDurableCalls()
{
    static DurableCalls system;
    return system;
}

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
        throw StopProgram("Cannot open the par score file " + std::string(name) + " for writing; the program stops.");
}

void DiskParScoreFiles::replace(std::initializer_list<ParFileContent> tables)
{
    TableReplacement replacement(tables.size(), calls_);
    for (const ParFileContent& table : tables) replacement.prepare(table.name, table.content, pathOf(table.name));
    replacement.complete();
}
