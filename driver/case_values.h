#pragma once
// The two values a case carries from one step to the next: the quota in
// balls of the innings in question, and the runs figure from which targets
// and par scores are scaled. The step that changes them hands them back.

#include <cstdint>

struct CaseValues {
    std::int32_t quotaBalls = 0;
    float parTotal = 0.0f;
};
