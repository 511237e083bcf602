#pragma once
// PARBALL and PAROVER kept as strings, for a case run with no disk: the web
// page shows them and offers them for download, and the tests read them.

#include <map>
#include <string>

#include "driver/par_files.h"

class MemoryParScoreFiles : public ParScoreFiles {
public:
    void open(std::string_view name) override { files[std::string(name)]; }
    void replace(std::initializer_list<ParFileContent> tables) override
    {
        for (const ParFileContent& table : tables) files[std::string(table.name)] = table.content;
    }
    std::map<std::string, std::string> files;
};
