#pragma once
// A fresh scratch folder for the running test, KARVO_CALIB_SCRATCH/<suite>.<test>:
// CTest runs each test as a process of its own and, with -j, several at
// once, so no two tests may share a folder.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

inline std::string freshScratchFolder()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path folder =
        std::filesystem::path(KARVO_CALIB_SCRATCH) / (std::string(test->test_suite_name()) + "." + test->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}
