#pragma once
// The scratch folder of the running test: `base`/<suite>.<test>. CTest runs
// each test as a process of its own and, with -j, several at once; a folder
// named after the test is one no other test removes or fills meanwhile.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

inline std::filesystem::path testScratch(const std::filesystem::path& base)
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (test == nullptr) return base / "outside-a-test";
    return base / (std::string(test->test_suite_name()) + "." + test->name());
}
