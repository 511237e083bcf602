// Other software's use of the installed library: a 20-over chase stopped
// for good after 12 overs, and a case the programs refuse.
#include <karvo/case.h>

#include <iostream>
#include <variant>

// Runs one case through computeCase twice, first valid and then spoilt by a single field, and
// exits with 1 if either answer is of the wrong kind.
int main()
{
    karvo::Case match;
    match.format = karvo::Format::t20;
    match.oversEach = 20;
    match.team1Runs = 165.0f;
    // Both overs figures are 12,0: play stops after 72 balls and the innings is cut to those same
    // 72, so none remain.
    match.team2Stoppages.push_back({{12, 0}, 4, karvo::Overs{12, 0}, 0});
    match.team2Score = 95;
    const karvo::Answer answer = karvo::computeCase(match);
    // get_if gives null for the other alternative, and otherwise points into answer, which must
    // outlive it.
    const auto* outcome = std::get_if<karvo::Outcome>(&answer);
    if (!outcome) return 1;
    for (const karvo::Target& target : outcome->targets)
        std::cout << karvo::stepName(target.step) << ' ' << target.runs << " in " << target.forBalls << " balls\n";
    if (outcome->result) std::cout << "team-" << outcome->result->winner << " by " << outcome->result->margin << '\n';
    std::cout << "PARBALL " << outcome->parBall.size() << " bytes\n";

    // Nine wickets is the most a stoppage may carry.
    match.team2Stoppages.front().wickets = 10;
    const karvo::Answer refused = karvo::computeCase(match);
    const auto* refusal = std::get_if<karvo::Refusal>(&refused);
    if (!refusal) return 1;
    std::cout << refusal->entry << ": " << refusal->consoleRule << '\n';
    return 0;
}
