/*
 * Holds the running state of one case and applies its arithmetic as each entry arrives. An entry
 * is judged by its rule first and changes the state only when taken, so a refused one can be asked
 * for again. The quota in balls and the par total pass from team-1's innings through any reduction
 * between innings to the chase, which then works on its own rule. Targets, par tables and the
 * result collect in the outcome along the way. The steps depend on call order, since each one
 * reads figures left by those before it.
 */
#include "case_core/case_so_far.h"

#include <stdexcept>
#include <utility>

#include "case_core/shown_lines.h"
#include "curves/cometd.h"
#include "curves/target_rule.h"
#include "second_innings/between_innings_target.h"
#include "second_innings/revised_par_scores.h"

// The table is passed as a function and called only where curves are derived or settled, so a case
// can be set up before the table is needed.
CaseSoFar::CaseSoFar(const FormatFacts& format, std::function<const CalibrationTable&()> table, ScoringCurves& curves,
                     ParScoreGrid& grid)
    : format_(format), table_(std::move(table)), curves_(curves), grid_(grid)
{
}

void CaseSoFar::addTarget(karvo::TargetStep step, std::int32_t runs, std::int64_t forBalls, int width,
                          std::string shown)
{
    karvo::Target target;
    target.step = step;
    target.runs = runs;
    target.forBalls = forBalls;
    // Consecutive chase targets take consecutive numbers; a target of another step leaves both the
    // counter and this field alone.
    if (step == karvo::TargetStep::chase) target.team2Stoppage = chaseTargets_++;
    target.shownInFull = shownInFull(runs, width);
    target.shown = std::move(shown);
    outcome_.targets.push_back(std::move(target));
}

// Copies the rows out of the grid, both ends included, so 67 to 90 gives 24 rows. The copy matters
// because a later revision rewrites the same grid. The two texts are replaced rather than
// appended, so the outcome keeps those of the latest layout.
void CaseSoFar::addParTable(std::int32_t fromBalls, std::int32_t toBalls, const ParTableTexts& texts)
{
    karvo::ParTable table;
    table.fromBalls = fromBalls;
    table.toBalls = toBalls;
    table.wicketNumbers = grid_.wicketNumbers;
    for (std::int32_t balls = fromBalls; balls <= toBalls; ++balls) {
        karvo::ParRow row;
        row.balls = balls;
        for (int w = 0; w < wicketColumns; ++w) row.par[static_cast<std::size_t>(w)] = grid_.cell(w, balls);
        table.rows.push_back(row);
    }
    outcome_.parTables.push_back(std::move(table));
    outcome_.parBall = texts.parBall;
    outcome_.parOver = texts.parOver;
}

EntryCheck CaseSoFar::enterOversEach(std::int32_t overs)
{
    EntryCheck refused = checkOversEach(overs, format_.maxOvers);
    // Quotas are held in balls from here on: 50 overs become 300.
    if (!refused) quotaBalls_ = ballsPerOver * overs;
    return refused;
}

// --- Team-1's innings --------------------------------------------------------

void CaseSoFar::beginTeam1Stoppages()
{
    // Needs the overs each side was given. The starting quota stays fixed for the settlement in
    // enterTeam1Runs, while the quota in force follows each cut.
    team1Interrupted_ = true;
    deriveStartingCurves(table_(), curves_);
    startingQuota_ = quotaBalls_;
    quotaInForce_ = quotaBalls_;
}

EntryCheck CaseSoFar::team1StoppageRoom() const
{
    // The free function is qualified because the member of the same name hides it. Fullness is
    // tested before the end of the innings, so a stoppage that does both leaves the refusal for
    // fullness.
    if (team1StoppagesFull()) return ::team1StoppagesFull();
    if (team1Ended_) return stoppageAfterTheEnd(Innings::team1);
    return std::nullopt;
}

EntryCheck CaseSoFar::enterTeam1StopPoint(const OversAndBalls& at)
{
    if (EntryCheck full = team1StoppageRoom()) return full;
    // Only the total in balls is checked, so 14 overs and 8 balls are 92.
    EntryCheck refused = checkStoppagePoint(Innings::team1, at.totalBalls(), quotaInForce_, team1StopBalls_);
    if (!refused) team1StopBalls_ = static_cast<std::int32_t>(at.totalBalls());
    return refused;
}

EntryCheck CaseSoFar::enterTeam1Wickets(std::int32_t wicketsLost)
{
    // Wickets are a running total: after 2 lost, an entry of 1 is refused.
    EntryCheck refused = checkWicketsLost(Innings::team1, wicketsLost, team1Wickets_);
    if (!refused) team1Wickets_ = wicketsLost;
    return refused;
}

EntryCheck CaseSoFar::enterTeam1CutTo(const OversAndBalls& cutTo)
{
    // The record is written at the next free place, which a 33rd stoppage
    // would overrun.
    if (EntryCheck full = team1StoppageRoom()) return full;
    EntryCheck refused = checkCutTo(Innings::team1, cutTo.totalBalls(), team1StopBalls_, quotaInForce_);
    if (refused) return refused;
    // Kept as typed, because the target line is written from these overs and balls rather than
    // from the total.
    lastCut_ = cutTo;
    // The record needs the quota from before this cut, so it is made before quotaInForce_ changes.
    // With 300 in force, a stop at 120 and a cut to 270 record 300 and 270, and the next stoppage
    // is held to 270. A cut to 120 would end the innings.
    const Team1Stoppage stop =
        recordStoppage(team1StopBalls_, quotaInForce_, team1Wickets_, static_cast<std::int32_t>(cutTo.totalBalls()));
    team1Stoppages_.records[static_cast<std::size_t>(team1Stoppages_.count++)] = stop;
    team1Ended_ = cutEndsInnings(stop.rescheduledBalls, stop.stopBalls);
    quotaInForce_ = stop.rescheduledBalls;
    return std::nullopt;
}

bool CaseSoFar::team1InningsEnded() const
{
    return team1Ended_;
}

bool CaseSoFar::team1StoppagesFull() const
{
    return team1StoppagesFullAt(team1Stoppages_.count);
}

EntryCheck CaseSoFar::enterTeam1Runs(float runs)
{
    if (EntryCheck refused = checkRuns(runs)) return refused;
    // Uninterrupted, the runs are the par total as they stand and the curves are derived from them
    // here. Otherwise the curves begun in beginTeam1Stoppages are settled over the recorded
    // stoppages.
    if (!team1Interrupted_) {
        parTotal_ = runs;
        cometd(parTotal_, quotaBalls_, table_(), curves_);
        return std::nullopt;
    }
    const SettledTarget settled = settleFirstInningsTarget(runs, team1Stoppages_, startingQuota_, table_(), curves_);
    const int width = format_.targetWidths.firstInnings;
    addTarget(karvo::TargetStep::firstInnings, settled.targetRuns, lastCut_.totalBalls(), width,
              rescheduledTargetLine(lastCut_, settled.targetRuns, width));
    // Later steps read this pair without asking whether team-1 was interrupted.
    quotaBalls_ = settled.finalQuota;
    parTotal_ = settled.adjustedScore;
    return std::nullopt;
}

// --- Before team-2's innings -------------------------------------------------

EntryCheck CaseSoFar::enterTeam2Overs(std::int32_t oversGiven)
{
    if (EntryCheck refused = checkTeam2Overs(oversGiven, quotaBalls_)) return refused;
    oversGiven_ = oversGiven;
    // The ratio must be taken while quotaBalls_ is still the quota before team-2's cut;
    // setBetweenInningsTarget overwrites it.
    const float quotaProgress = progressOfQuota(curves_.progress, quotaBalls_);
    resourceRatio_ = resourceRatioOfBallsGiven(curves_.progress, oversGiven_ * ballsPerOver, quotaProgress);
    return std::nullopt;
}

// Call once for each accepted enterTeam2Overs: it replaces the par total it reads, so a second
// call would reduce it again.
void CaseSoFar::setBetweenInningsTarget()
{
    const std::int32_t ballsGiven = oversGiven_ * ballsPerOver;
    const BetweenInningsTarget reduced = reducedTarget(parTotal_, resourceRatio_);
    const int width = format_.targetWidths.betweenInnings;
    addTarget(karvo::TargetStep::betweenInnings, reduced.target, ballsGiven, width,
              betweenInningsTargetLine(oversGiven_, reduced.target, width));
    quotaBalls_ = ballsGiven;
    parTotal_ = reduced.reducedParTotal;
}

void CaseSoFar::setUninterruptedTarget()
{
    const std::int32_t target = targetOfPar(parTotal_);
    const int width = format_.targetWidths.uninterrupted;
    addTarget(karvo::TargetStep::uninterrupted, target, quotaBalls_, width,
              uninterruptedTargetLine(quotaBalls_, target, width));
}

std::optional<ParTableTexts> CaseSoFar::layOutFirstParTables()
{
    fillPlainParScores(grid_, curves_.wickets, quotaBalls_, parTotal_);
    // Table rows start at ball 1, so a quota of 0 has none to show and adds no table.
    if (quotaBalls_ < 1) return std::nullopt;
    ParTableTexts texts = firstParTableTexts(grid_, quotaBalls_);
    addParTable(1, quotaBalls_, texts);
    return texts;
}

// --- Team-2's innings --------------------------------------------------------

bool CaseSoFar::beginTeam2Stoppages()
{
    if (quotaBalls_ < 1) return false;
    // The chase starts from a copy; later cuts change rule_ and leave quotaBalls_ and parTotal_ as
    // they were.
    rule_ = ParRule{quotaBalls_, parTotal_, 0.0f, 0.0f};
    return true;
}

EntryCheck CaseSoFar::enterTeam2StopPoint(const OversAndBalls& at)
{
    // Only the total in balls is checked, so 10 overs and 7 balls are 67.
    EntryCheck refused = checkStoppagePoint(Innings::team2, at.totalBalls(), rule_.quotaBalls, team2StopBalls_);
    if (refused) return refused;
    team2StopPoint_ = at;
    // Set before team2Asks() is called below, which reads it.
    team2StopBalls_ = static_cast<std::int32_t>(at.totalBalls());
    // At the last ball after an earlier stoppage the rescheduling before
    // stands; anywhere else this stoppage's own is still to be entered.
    penaltyDue_ = team2Asks() != Team2Asks::nothing;
    return std::nullopt;
}

EntryCheck CaseSoFar::enterTeam2Wickets(std::int32_t wicketsLost)
{
    if (EntryCheck refused = checkWicketsLost(Innings::team2, wicketsLost, team2Wickets_)) return refused;
    team2Wickets_ = wicketsLost;
    // Valued under the rule in force before this stoppage's cut; both the revised target and the
    // rule carried over start from it.
    at_ = chaseAtStoppage(curves_.wickets, rule_, team2StopBalls_, team2Wickets_);
    return std::nullopt;
}

Team2Asks CaseSoFar::team2Asks() const
{
    // The answer depends on whether an earlier rescheduling exists, so ask before
    // enterPenaltyRuns, which fills last_.
    return team2AsksAt(team2StopBalls_, rule_.quotaBalls, last_.has_value());
}

EntryCheck CaseSoFar::enterTeam2CutTo(const OversAndBalls& cutTo)
{
    EntryCheck refused = checkCutTo(Innings::team2, cutTo.totalBalls(), team2StopBalls_, rule_.quotaBalls);
    if (refused) return refused;
    const auto rescheduledBalls = static_cast<std::int32_t>(cutTo.totalBalls());
    // Waits for the penalty runs before it replaces the last rescheduling. A stop at 67 cut to 90
    // leaves 23 balls to come; a cut to 67 leaves 0, which ends play.
    pending_ = Rescheduling{cutTo, rescheduledBalls, rescheduledBalls - team2StopBalls_, 0};
    return std::nullopt;
}

EntryCheck CaseSoFar::enterPenaltyRuns(std::int32_t penaltyRuns)
{
    if (EntryCheck refused = checkRuns(std::int64_t{penaltyRuns})) return refused;
    // Without a rescheduling the innings ends where it stopped.
    last_ = pending_ ? *pending_ : Rescheduling{team2StopPoint_, team2StopBalls_, 0, 0};
    // The entry is the innings' penalty total, so it is stored and not added to an earlier one.
    last_->penaltyRuns = penaltyRuns;
    pending_.reset();
    penaltyDue_ = false;
    return std::nullopt;
}

const CaseSoFar::Rescheduling& CaseSoFar::lastRescheduling() const
{
    // Throws when no rescheduling exists, or when a newer stoppage still awaits its penalty, so an
    // earlier stoppage's figures cannot pass for the current one's.
    if (!last_ || penaltyDue_) throw std::logic_error("team-2's stoppage is used before its penalty runs were entered");
    return *last_;
}

void CaseSoFar::reviseTeam2Target()
{
    const Rescheduling& last = lastRescheduling();
    revised_ = reviseChaseTarget(curves_.progress, rule_, at_, team2StopBalls_, last.ballsToCome, last.penaltyRuns);
    const int width = format_.targetWidths.chase;
    addTarget(karvo::TargetStep::chase, revised_.revisedTarget, last.typed.totalBalls(), width,
              rescheduledTargetLine(last.typed, revised_.revisedTarget, width));
}

bool CaseSoFar::team2PlayEnded() const
{
    return lastRescheduling().ballsToCome == 0;
}

bool CaseSoFar::team2StoppedAtLastBall() const
{
    // Differs from team2PlayEnded when a stoppage asks nothing. Stop at 67, cut to 90, then stop
    // at 90: the last rescheduling still has 23 balls to come, yet the stop equals its 90.
    return team2StopBalls_ == lastRescheduling().rescheduledBalls;
}

void CaseSoFar::carryOverTeam2Rule()
{
    // Run after reviseTeam2Target and before the revised tables. The next stop point and cut are
    // then held to the new quota.
    rule_ = carryOverRule(curves_.wickets, at_, revised_, team2StopBalls_, team2Wickets_,
                          lastRescheduling().rescheduledBalls);
}

ParTableTexts CaseSoFar::layOutRevisedParTables(bool freshQuota)
{
    if (freshQuota) clearParScores(grid_, rule_.quotaBalls);
    fillRevisedParScores(grid_, curves_.wickets, rule_,
                         {team2StopBalls_, team2Wickets_, lastRescheduling().penaltyRuns});
    ParTableTexts texts = revisedParTableTexts(grid_, team2StopBalls_, rule_.quotaBalls);
    addParTable(team2StopBalls_, rule_.quotaBalls, texts);
    return texts;
}

bool CaseSoFar::team2ScoreNeeded() const
{
    return revised_.revisedRemainder == 0.0f;  // a negative zero also means no more play
}

EntryCheck CaseSoFar::enterTeam2Score(std::int64_t score)
{
    if (EntryCheck refused = checkRuns(score)) return refused;
    karvo::Result result;
    // Par comes from the latest chase target, so reviseTeam2Target must have run.
    result.parScore = parOfTarget(revised_.revisedTarget);
    result.team2Score = score;
    // Positive when team-2 falls short. With par 180, a score of 175 gives 5 and winner 1; 183
    // gives -3, winner 2 and a margin of 3. The result line takes the signed figure, the stored
    // margin its size.
    const std::int64_t runMargin = result.parScore - score;
    result.tie = runMargin == 0;
    result.winner = result.tie ? 0 : runMargin > 0 ? 1 : 2;
    result.margin = runMargin > 0 ? runMargin : -runMargin;
    result.parScoreCut = karvo::cutAtBound(revised_.revisedTarget);
    result.shownInFull = shownInFull(result.margin, marginFieldWidth);
    result.shown = resultLine(runMargin);
    outcome_.result = std::move(result);
    return std::nullopt;
}
