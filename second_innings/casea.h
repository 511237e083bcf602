#pragma once
// casea: an interruption between the innings. The overs team-2 is given are
// asked for, and its target in them is set and shown. Written, as every
// step is, against what it asks (first_innings/casec.h says why).

template <class Walk>
concept BetweenInningsWalk = requires(Walk& walk)
{
    walk.askTeam2Overs();
    walk.setTargetInOversGiven();
};

template <BetweenInningsWalk Walk>
void casea(Walk& walk)
{
    walk.askTeam2Overs();
    walk.setTargetInOversGiven();
}
