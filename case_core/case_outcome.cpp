/*
 * Computes a complete case by letting the case walk put its questions to an object that answers
 * them from the stored entries. As the walk moves on, counters of the stoppages reached and the
 * penalty total in force decide the later yes/no answers and expose entries that no question would
 * reach. A refused, missing or surplus entry is thrown as an exception, which ends the walk at
 * once and becomes the returned refusal. Each answer can also be noted as a typed line on the way.
 */
#include "case_core/case_outcome.h"

#include <string>
#include <utility>

#include "case_core/case_so_far.h"
#include "case_core/case_walk.h"
#include "ground/stop.h"

namespace {

// A case refused at an entry, thrown to end the walk at the first.
struct Refused {
    std::string entry;
    EntryRefusal refusal;
};

// Callers rely on this not returning: team2CutTo and penaltyRuns dereference their optional
// straight after the test that leads here.
[[noreturn]] void refuse(std::string entry, EntryRefusal refusal)
{
    throw Refused{std::move(entry), std::move(refusal)};
}

void refuseWhen(std::string entry, const EntryCheck& check)
{
    if (check) refuse(std::move(entry), *check);
}

// The questions answered from a case handed over whole. An answer the case
// does not take, or one the questions leave no room for, refuses the case;
// each answer is noted down as the official would type it.
class ValueQuestions : public CaseQuestions {
public:
    ValueQuestions(const karvo::Case& match, TypedAnswers* typed) : match_(match), typed_(typed) {}

    void titleScreen() override { type(""); }
    std::int32_t oversEach() override { return typedAs(Entry::oversEach, 0, match_.oversEach); }
    bool team1Interrupted() override { return yesNo(!match_.team1Stoppages.empty()); }
    OversAndBalls team1StopPoint(int i) override
    {
        // Counts the stoppages reached, so it is also the index of the next one. With two
        // stoppages, index 0 sets it to 1 and a further interruption is answered yes; index 1 sets
        // it to 2 and the answer is no.
        team1Taken_ = static_cast<std::size_t>(i) + 1;
        return typedAs(Entry::team1StopPoint, i, team1(i).at);
    }
    std::int32_t team1Wickets(int i) override { return typedAs(Entry::team1Wickets, i, team1(i).wickets); }
    OversAndBalls team1CutTo(int i) override { return typedAs(Entry::team1CutTo, i, team1(i).cutTo); }
    bool furtherTeam1Interruption() override { return yesNo(team1Taken_ < match_.team1Stoppages.size()); }
    float team1Runs(bool, std::int32_t) override
    {
        // Runs may be fractional, so they have their own formatting; std::to_string would write
        // 210.5 as 210.500000.
        type(typedRuns(match_.team1Runs), entryName(Entry::team1Runs));
        return match_.team1Runs;
    }
    void team1TargetSeen() override { type(""); }
    bool team2OversCut() override { return yesNo(match_.team2Overs.has_value()); }
    // Needs a yes from team2OversCut first, as the optional is dereferenced without a test.
    std::int32_t team2Overs() override { return typedAs(Entry::team2Overs, 0, *match_.team2Overs); }
    bool team2Interrupted() override { return yesNo(!match_.team2Stoppages.empty()); }
    OversAndBalls team2StopPoint(int i) override
    {
        team2Taken_ = static_cast<std::size_t>(i) + 1;
        return typedAs(Entry::team2StopPoint, i, team2(i).at);
    }
    std::int32_t team2Wickets(int i) override { return typedAs(Entry::team2Wickets, i, team2(i).wickets); }
    OversAndBalls team2CutTo(int i) override
    {
        // A missing cut is refused before anything is typed, so the noted lines then end with the
        // answer before it.
        if (!team2(i).cutTo) refuse(entryName(Entry::team2CutTo, i), neededAtThisStoppage());
        return typedAs(Entry::team2CutTo, i, *team2(i).cutTo);
    }
    std::int32_t penaltyRuns(int i) override
    {
        if (!team2(i).penaltyRuns) refuse(entryName(Entry::penaltyRuns, i), neededAtThisStoppage());
        // Kept for later stoppages where no penalty is asked for. It is stored before the case
        // judges it, which does no harm because a refusal ends the walk.
        penaltyInForce_ = *team2(i).penaltyRuns;
        penaltyEntry_ = entryName(Entry::penaltyRuns, i);
        return typedAs(Entry::penaltyRuns, i, penaltyInForce_);
    }
    bool furtherTeam2Interruption() override { return yesNo(team2Taken_ < match_.team2Stoppages.size()); }
    std::int64_t team2Score() override
    {
        // The reason given depends on whether play ended, so chaseOver has to be called before
        // this question.
        if (!match_.team2Score) refuse(entryName(Entry::team2Score), scoreNeeded(playEnded_));
        return typedAs(Entry::team2Score, 0, *match_.team2Score);
    }

    // Has to throw: askUntilTaken would otherwise ask again and get the same stored answer without
    // end.
    void refused(Entry entry, int stoppage, const EntryRefusal& refusal) override
    {
        refuse(entryName(entry, stoppage), refusal);
    }

    void team1StoppagesClosed(bool full) override
    {
        // Stoppages left over would otherwise be ignored. If the innings ends at the first of two,
        // the count is 1 and team1Stoppages[1] is refused.
        if (team1Taken_ < match_.team1Stoppages.size())
            refuse(stoppageName(Innings::team1, static_cast<int>(team1Taken_)),
                   full ? team1StoppagesFull() : stoppageAfterTheEnd(Innings::team1));
    }
    void targetSet(const karvo::Target&) override {}
    void firstParTables(const std::optional<ParTableTexts>&) override {}
    // The leading colons reach the free function that supplies the refusal; the bare name would
    // find this method.
    void noOversToBat() override { refuse(stoppageName(Innings::team2, 0), ::noOversToBat()); }
    void rescheduling(int i, bool cutToAsked, bool penaltyAsked) override
    {
        // At the last ball of the quota nothing is rescheduled: a cut to the
        // overs bowled says the same, any other would be dropped unseen; and
        // after a rescheduling the penalty total entered then stands.
        const karvo::Team2Stoppage& stop = team2(i);
        if (!cutToAsked && stop.cutTo)
            refuseWhen(
                entryName(Entry::team2CutTo, i),
                checkCutAtTheLastBall(stop.cutTo->totalBalls(), static_cast<std::int32_t>(stop.at.totalBalls())));
        // An omitted total passes. One that is given is compared with the total from the latest
        // penaltyRuns answer, whose entry name goes along for the refusal.
        if (!penaltyAsked && stop.penaltyRuns)
            refuseWhen(entryName(Entry::penaltyRuns, i),
                       checkPenaltyAtTheLastBall(*stop.penaltyRuns, penaltyInForce_, penaltyEntry_));
    }
    void team2PlayEnded() override
    {
        if (team2Taken_ < match_.team2Stoppages.size())
            refuse(stoppageName(Innings::team2, static_cast<int>(team2Taken_)), stoppageAfterTheEnd(Innings::team2));
    }
    void revisedParTables(const ParTableTexts&, bool) override {}
    void chaseOver(bool playEnded) override { playEnded_ = playEnded; }
    void resultDeclared(const karvo::Result&) override {}

private:
    const karvo::Team1Stoppage& team1(int i) const { return match_.team1Stoppages[static_cast<std::size_t>(i)]; }
    const karvo::Team2Stoppage& team2(int i) const { return match_.team2Stoppages[static_cast<std::size_t>(i)]; }

    void type(std::string text, std::string entry = "")
    {
        if (typed_) typed_->push_back({std::move(text), std::move(entry)});
    }
    bool yesNo(bool yes)
    {
        type(yes ? "y" : "n");
        return yes;
    }
    // The line is noted before the case judges the value, so a refused answer is still the last
    // line typed.
    template <class Whole>
    Whole typedAs(Entry entry, int stoppage, Whole value)
    {
        type(std::to_string(value), entryName(entry, stoppage));
        return value;
    }
    OversAndBalls typedAs(Entry entry, int stoppage, const OversAndBalls& overs)
    {
        type(typedOvers(overs), entryName(entry, stoppage));
        return overs;
    }

    // Both the case and the list of typed lines belong to the caller and must outlive this object;
    // a null list means nothing is noted.
    const karvo::Case& match_;
    TypedAnswers* typed_;
    std::size_t team1Taken_ = 0;  // stoppages entered so far
    std::size_t team2Taken_ = 0;
    // The penalty total in force and the entry that gave it.
    std::int32_t penaltyInForce_ = 0;
    std::string penaltyEntry_;
    bool playEnded_ = false;
};

}  // namespace

karvo::Answer computeOutcome(const karvo::Case& match, const FormatFacts& format, const CalibrationTable& table,
                             TypedAnswers* typed)
{
    ScoringCurves curves;
    ParScoreGrid grid;
    CaseSoFar game(
        format, [&table]() -> const CalibrationTable& { return table; }, curves, grid);
    ValueQuestions questions(match, typed);
    try {
        walkCase(game, questions);
    } catch (const Refused& refused) {
        // Only the first refusal is reported, since the throw abandoned the rest of the walk.
        return karvo::Refusal{refused.entry, refused.refusal.reason, plainComplaint(refused.refusal.complaint)};
    } catch (const StopProgram& stop) {
        // The programs stop on figures they cannot work with (a score so
        // large the arithmetic overflows, an innings worth nothing).
        return karvo::Refusal{"case", std::string("the programs stop on this case: ") + stop.what(),
                              plainComplaint(stop.what())};
    }
    // Reached only when the walk ran to its end, so no partly computed outcome is returned.
    return game.takeOutcome();
}
