#pragma once
// A case's questions asked at the console, in the programs' own words, and
// what the case sets shown and written to the par files as it comes. The
// questions of team-1's stoppages are in driver/casec_questions.cpp,
// those of the chase's in driver/caseb_questions.cpp.

#include <string>
#include <utility>

#include "case_core/case_questions.h"
#include "driver/console.h"
#include "driver/match_format.h"
#include "driver/par_files.h"

class ConsoleQuestions : public CaseQuestions {
public:
    ConsoleQuestions(Console& console, const MatchFormat& format, ParScoreFiles& files,
                     std::string calibrationLine = "")
        : console_(console), format_(format), files_(files), calibrationLine_(std::move(calibrationLine))
    {
    }

    void titleScreen() override;
    std::int32_t oversEach() override;
    bool team1Interrupted() override;
    OversAndBalls team1StopPoint(int stoppage) override;
    std::int32_t team1Wickets(int stoppage) override;
    OversAndBalls team1CutTo(int stoppage) override;
    bool furtherTeam1Interruption() override;
    float team1Runs(bool afterStoppages, std::int32_t quotaOvers) override;
    void team1TargetSeen() override;
    bool team2OversCut() override;
    std::int32_t team2Overs() override;
    bool team2Interrupted() override;
    OversAndBalls team2StopPoint(int stoppage) override;
    std::int32_t team2Wickets(int stoppage) override;
    OversAndBalls team2CutTo(int stoppage) override;
    std::int32_t penaltyRuns(int stoppage) override;
    bool furtherTeam2Interruption() override;
    std::int64_t team2Score() override;

    void refused(Entry entry, int stoppage, const EntryRefusal& refusal) override;
    void taken(Entry entry) override;

    void team1StoppagesBegun() override;
    void team1StoppagesClosed(bool full) override;
    void targetSet(const karvo::Target& target) override;
    void firstParTables(const std::optional<ParTableTexts>& tables) override;
    void noOversToBat() override;
    void team2StoppagesBegun() override;
    void rescheduling(int stoppage, bool cutToAsked, bool penaltyAsked) override;
    void team2PlayEnded() override {}
    void revisedParTables(const ParTableTexts& tables, bool freshQuota) override;
    void chaseOver(bool playEnded) override;
    void resultDeclared(const karvo::Result& result) override;

private:
    // Under every target and result worked on other curves than the men's,
    // the title screen's line again, so that a figure read later from a
    // transcript says whose curves made it.
    void markCalibration();

    Console& console_;
    const MatchFormat& format_;
    ParScoreFiles& files_;
    std::string calibrationLine_;  // the title screen's line naming the calibration
};
