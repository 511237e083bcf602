/*
 * Walks a fixed grid of match states, asks the old and the new calibration for the same figure at
 * each one, and tallies how far the answers differ. Par scores come from a pair of ParSource
 * objects opened on the two paths, revised targets from a pair of TargetCalculator objects given
 * the text of the files. Each pair of figures goes through a MoveTally, which keeps the running
 * counts and yields one row of the result. The rows are then rendered as a Markdown table.
 */
#include "calibration_moves.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "interruption_fairness.h"
#include "par_source.h"
#include "whole_file.h"

namespace {

// Tallies the moves of one kind, state by state.
class MoveTally {
public:
    explicit MoveTally(std::string kind) { moves_.kind = std::move(kind); }

    // A state where the old file gives `before` and the new `after`; -1 is
    // no figure.
    void add(int before, int after, const std::function<std::string()>& state)
    {
        // A state that either file gives no figure for is left out of every count, so a tally can
        // hold fewer states than the grid has.
        if (before < 0 || after < 0) {
            return;
        }
        const int move = std::abs(after - before);
        ++moves_.states;
        moves_.moved += move != 0 ? 1 : 0;
        sum_ += move;
        // The test on `where` records the first counted state even if its move is 0, so a tally
        // with states names one. A tie keeps the earlier state: of moves 0, 3, 3 the second is
        // named. The text of state() is built only when a state is recorded.
        if (move > moves_.largest || moves_.where.empty()) {
            moves_.largest = move;
            moves_.where = state() + ": " + std::to_string(before) + " -> " + std::to_string(after);
        }
    }
    Moves figures()
    {
        moves_.meanAbs = moves_.states > 0 ? sum_ / moves_.states : 0.0;
        return moves_;
    }

private:
    Moves moves_;
    double sum_ = 0.0;
};

// The grid: team-1's totals and the overs between stoppages, by format.
struct Grid {
    int lowTotal, highTotal, totalStep;
    int overStep;
};

Grid gridOf(Format format)
{
    // Both ends are included: 13 totals from 100 to 400, or 11 from 60 to 260.
    return format == Format::odi ? Grid{100, 400, 25, 5} : Grid{60, 260, 20, 2};
}

}  // namespace

std::vector<Moves> calibrationMoves(Format format, const std::string& oldPath, const std::string& newPath)
{
    const FormatInfo& info = formatInfo(format);
    const Grid grid = gridOf(format);
    const int overs = info.overs;
    const std::int32_t quota = info.quotaBalls;
    const int perOver = quota / overs;
    std::vector<Moves> all;

    ParSource oldPars(oldPath);
    ParSource newPars(newPath);
    MoveTally pars("par score at the end of an over");
    for (int total = grid.lowTotal; total <= grid.highTotal; total += grid.totalStep) {
        // The pars asked for below are those of the total derived here, so both sources must be
        // derived again before the overs of each new total.
        oldPars.derive(static_cast<float>(total), quota);
        newPars.derive(static_cast<float>(total), quota);
        for (int over = 1; over <= overs; ++over) {
            for (int wickets = 0; wickets <= 9; ++wickets) {
                const std::int32_t ball = over * perOver;
                pars.add(oldPars.par(ball, quota, wickets, static_cast<float>(total)),
                         newPars.par(ball, quota, wickets, static_cast<float>(total)), [&] {
                             return "total " + std::to_string(total) + ", " + std::to_string(over) + " overs, " +
                                    std::to_string(wickets) + " down";
                         });
            }
        }
    }
    all.push_back(pars.figures());

    const TargetCalculator before(format, readWholeFile(oldPath));
    const TargetCalculator after(format, readWholeFile(newPath));
    MoveTally cut("target, chase cut short");
    MoveTally between("target, overs lost between the innings");
    MoveTally ended("target, team-1's innings ended");
    for (int total = grid.lowTotal; total <= grid.highTotal; total += grid.totalStep) {
        for (int stop = grid.overStep; stop < overs; stop += grid.overStep) {
            for (int wickets = 0; wickets <= 9; wickets += 3) {
                // The cut chase keeps more overs than were bowled at the stoppage but fewer than
                // the full innings. A 50-over chase stopped at 5 is cut to 10, 15, ... 45; one
                // stopped at 45 adds no state.
                for (int more = grid.overStep; stop + more < overs; more += grid.overStep) {
                    cut.add(before.chaseCut(total, stop, wickets, stop + more),
                            after.chaseCut(total, stop, wickets, stop + more), [&] {
                                return "total " + std::to_string(total) + ", stopped at " + std::to_string(stop) +
                                       " overs " + std::to_string(wickets) + " down, cut to " +
                                       std::to_string(stop + more);
                            });
                }
            }
            between.add(before.betweenInnings(total, stop), after.betweenInnings(total, stop), [&] {
                return "total " + std::to_string(total) + ", " + std::to_string(stop) + " overs given";
            });
            // Team-1 stopped for good at `stop` overs, at the total's rate.
            const int runs = total * stop / overs;
            // The division drops the fraction: a total of 225 stopped at 5 of 50 overs gives 22
            // runs, not 22.5. Both files are asked with the same runs.
            for (int wickets = 0; wickets <= 9; wickets += 3) {
                ended.add(before.firstInningsEnded(runs, stop, wickets), after.firstInningsEnded(runs, stop, wickets),
                          [&] {
                              return std::to_string(runs) + " for " + std::to_string(wickets) + " at " +
                                     std::to_string(stop) + " overs";
                          });
            }
        }
    }
    all.push_back(cut.figures());
    all.push_back(between.figures());
    all.push_back(ended.figures());
    return all;
}

std::string movesMarkdown(const std::vector<Moves>& moves)
{
    std::string text = "| figure | states | moved | mean move (runs) | largest | where |\n| --- | ---: | ---: | ---: | "
                       "---: | --- |\n";
    char line[512];
    for (const Moves& m : moves) {
        std::snprintf(line, sizeof line, "| %s | %d | %d | %.2f | %d | %s |\n", m.kind.c_str(), m.states, m.moved,
                      m.meanAbs, m.largest, m.where.c_str());
        text += line;
    }
    return text;
}
