#pragma once
// The widths of the integer fields that show team-2's target; a target too
// wide for its field shows as asterisks. The calibration tool counts only
// the targets an official would see as figures, so the widths sit here,
// below the console that shows them.

struct TargetFieldWidths {
    int uninterrupted;   // the case flow's target when no interruption came before the chase
    int betweenInnings;  // casea's reduced target
    int chase;           // caseb's revised target after each stoppage
    int firstInnings;    // casec's target after team-1's innings was cut short
};

// Every format shows its targets in these widths.
inline constexpr TargetFieldWidths sharedTargetFieldWidths{
    .uninterrupted = 3,
    .betweenInnings = 3,
    .chase = 3,
    .firstInnings = 5,
};
