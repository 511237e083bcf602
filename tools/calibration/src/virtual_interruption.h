// One virtual interruption put into a real match, with team-2's chance of
// winning just before it and just after it with the revised target.
#pragma once

#include <string>
#include <vector>

enum class InterruptionKind { chaseCut, betweenInnings, firstInningsEnded };
constexpr int interruptionKinds = 3;

struct VirtualInterruption {
    InterruptionKind kind = InterruptionKind::chaseCut;
    std::string matchId;
    int stopOvers = 0;      // overs bowled at the stoppage (0 between the innings)
    int oversLost = 0;      // overs taken off team-2's innings
    int wicketsLost = 0;    // of the side batting at the stoppage
    int runsAtStop = 0;     // of the side batting at the stoppage
    int team1Total = 0;     // team-1's runs as entered in the dialogue
    int revisedTarget = 0;  // as the program shows it
    double before = 0.0;    // team-2's chance just before
    double after = 0.0;     // and just after, with the revised target
    double dP() const { return after - before; }
};

struct NamedCases {
    std::string name;
    std::vector<VirtualInterruption> cases;
};
