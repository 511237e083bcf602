#pragma once
// Where PARBALL and PAROVER live. The dialogue only ever checks that the two
// files can be written and later replaces both files' whole content at
// once, so a test can keep them in memory and a real run never leaves half
// a table, or a new PARBALL beside an earlier PAROVER, on disk.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

constexpr std::string_view parBallFileName = "PARBALL";
constexpr std::string_view parOverFileName = "PAROVER";

// A whole table and the file it goes to.
struct ParFileContent {
    std::string_view name;
    const std::string& content;
};

class ParScoreFiles {
public:
    virtual ~ParScoreFiles() = default;
    // Ready `name` for writing without touching what it holds (creating it
    // when missing); throws StopProgram naming the file when it cannot be.
    virtual void open(std::string_view name) = 0;
    // Replaces each file's content by its table. When one cannot be written
    // it throws StopProgram naming that file, and every file keeps what it
    // held.
    virtual void replace(std::initializer_list<ParFileContent> tables) = 0;
};

// The two calls that make a replaced table last through a power cut: a
// file's data flushed to the disk (fsync), and a new file put in the old
// one's place (rename). Each returns 0, or -1 with errno set. The par files
// reach them through here, so that a test can see each one made, or make
// one fail.
class DurableCalls {
public:
    virtual ~DurableCalls() = default;
    virtual int flush(int file);
    virtual int rename(const char* from, const char* to);
};

// The system's own calls.
DurableCalls& systemDurableCalls();

// The files in a directory ("." for the working directory).
class DiskParScoreFiles : public ParScoreFiles {
public:
    explicit DiskParScoreFiles(std::string directory = ".", DurableCalls& calls = systemDurableCalls())
        : directory_(std::move(directory)), calls_(calls)
    {
    }
    void open(std::string_view name) override;
    void replace(std::initializer_list<ParFileContent> tables) override;

private:
    std::string pathOf(std::string_view name) const;
    std::string directory_;
    DurableCalls& calls_;
};
