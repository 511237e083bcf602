#pragma once
// Where PARBALL and PAROVER live. The dialogue only ever checks that the two
// files can be written and later replaces a file's whole content, so a test
// can keep them in memory and a real run never leaves half a table on disk.

#include <map>
#include <string>
#include <string_view>

constexpr std::string_view parBallFileName = "PARBALL";
constexpr std::string_view parOverFileName = "PAROVER";

class ParScoreFiles {
public:
    virtual ~ParScoreFiles() = default;
    // Ready `name` for writing without touching what it holds (creating it
    // when missing); throws StopProgram naming the file when it cannot be.
    virtual void open(std::string_view name) = 0;
    // Replaces the file's content by `content`; throws StopProgram on failure.
    virtual void replace(std::string_view name, const std::string& content) = 0;
};

// The files in a directory ("." for the working directory).
class DiskParScoreFiles : public ParScoreFiles {
public:
    explicit DiskParScoreFiles(std::string directory = ".") : directory_(std::move(directory)) {}
    void open(std::string_view name) override;
    void replace(std::string_view name, const std::string& content) override;

private:
    std::string pathOf(std::string_view name) const;
    std::string directory_;
};

// The files as strings, for tests.
class MemoryParScoreFiles : public ParScoreFiles {
public:
    void open(std::string_view name) override { files[std::string(name)]; }
    void replace(std::string_view name, const std::string& content) override
    {
        files[std::string(name)] = content;
    }
    std::map<std::string, std::string> files;
};
