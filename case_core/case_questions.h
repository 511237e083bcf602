#pragma once
// The questions of a case, as the case walk asks them (case_core/case_walk.h),
// and what it shows between them. Whoever answers them, the official at the
// console or a case handed over whole, answers the same questions in the same
// order, so the order is written once, in the walk.

#include <cstdint>
#include <optional>
#include <string>

#include "case_core/entry_rules.h"
#include "case_core/overs_and_balls.h"
#include "case_core/par_table_texts.h"
#include "karvo/case_value.h"

// The entries of a case; a stoppage's entries also carry its place (from 0).
enum class Entry {
    oversEach,
    team1StopPoint,
    team1Wickets,
    team1CutTo,
    team1Runs,
    team2Overs,
    team2StopPoint,
    team2Wickets,
    team2CutTo,
    penaltyRuns,
    team2Score,
};

// The entry's name in a case as a value: "oversEach",
// "team1Stoppages[1].wickets", ...
std::string entryName(Entry entry, int stoppage = 0);
// A stoppage's own name: "team2Stoppages[0]".
std::string stoppageName(Innings innings, int stoppage);

class CaseQuestions {
public:
    virtual ~CaseQuestions() = default;

    // The questions, each asked again after its entry is refused. A yes or
    // no decides what is asked next; Enter only goes on.
    virtual void titleScreen() = 0;  // Enter
    virtual std::int32_t oversEach() = 0;
    virtual bool team1Interrupted() = 0;
    virtual OversAndBalls team1StopPoint(int stoppage) = 0;
    virtual std::int32_t team1Wickets(int stoppage) = 0;
    virtual OversAndBalls team1CutTo(int stoppage) = 0;
    virtual bool furtherTeam1Interruption() = 0;
    // Team-1's runs in its scheduled quota, of `quotaOvers` when uninterrupted.
    virtual float team1Runs(bool afterStoppages, std::int32_t quotaOvers) = 0;
    virtual void team1TargetSeen() = 0;  // Enter
    virtual bool team2OversCut() = 0;
    virtual std::int32_t team2Overs() = 0;
    virtual bool team2Interrupted() = 0;
    virtual OversAndBalls team2StopPoint(int stoppage) = 0;
    virtual std::int32_t team2Wickets(int stoppage) = 0;
    virtual OversAndBalls team2CutTo(int stoppage) = 0;
    virtual std::int32_t penaltyRuns(int stoppage) = 0;
    virtual bool furtherTeam2Interruption() = 0;
    virtual std::int64_t team2Score() = 0;

    // An answer the case did not take: the question is asked again.
    virtual void refused(Entry entry, int stoppage, const EntryRefusal& refusal) = 0;
    // The case took an answer.
    virtual void taken(Entry) {}

    // What the case sets and shows between the questions.
    virtual void team1StoppagesBegun() {}
    // No further stoppage can follow, because the innings ended there or
    // because no more can be taken.
    virtual void team1StoppagesClosed(bool full) = 0;
    virtual void targetSet(const karvo::Target& target) = 0;
    // The case's first tables, none when the quota has no ball.
    virtual void firstParTables(const std::optional<ParTableTexts>& tables) = 0;
    // Team-2 was given no overs: no stoppage can be valued.
    virtual void noOversToBat() = 0;
    virtual void team2StoppagesBegun() {}
    // The overs the innings is cut to are asked for next, then the penalty
    // total; or, at the last ball of the quota, only the penalty total or
    // nothing.
    virtual void rescheduling(int stoppage, bool cutToAsked, bool penaltyAsked) = 0;
    // No ball is to come after the stoppage.
    virtual void team2PlayEnded() = 0;
    // Revised tables, announced first when play goes on over a new quota.
    virtual void revisedParTables(const ParTableTexts& tables, bool freshQuota) = 0;
    // The chase's stoppages are over; whether play ended at the last.
    virtual void chaseOver(bool playEnded) = 0;
    virtual void resultDeclared(const karvo::Result& result) = 0;
};
