/*
 * Measures how often chases are won from exactly on par, for two sources of par side by side.
 * chaseStates turns matches into states that hold both pars and the result, using the table from
 * loadResourceTable2002. fairness reduces a selection of states to one set of figures; the
 * breakdown, the grid, the yearly table and the summary line select states in their own ways and
 * hand them to it. The selections are pointers into the caller's vector, which must not change
 * while they are in use.
 */
#include "evaluation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

#include "chase_groups.h"
#include "csv_table.h"
#include "logistic_model.h"

// Columns are found by name, w0 to w9, so their order in the file is free. Rows outside 0 to 50
// overs are passed over. Rows 1 to 50 must all be present; row 0 may be missing and then stays at
// zero, as no resources are left without overs.
ResourceTable2002 loadResourceTable2002(const std::string& path)
{
    ResourceTable2002 table{};
    std::array<bool, 51> seen{};
    CsvTable csv(path);
    const std::size_t cLeft = csv.column("overs_left");
    std::array<std::size_t, 10> cw{};
    for (int w = 0; w < 10; ++w) {
        std::string name = "w";
        name += std::to_string(w);
        cw[w] = csv.column(name);
    }
    while (csv.next()) {
        const int left = csv.intField(cLeft);
        if (left < 0 || left > 50) {
            continue;
        }
        for (int w = 0; w < 10; ++w) {
            table[left][w] = csv.doubleField(cw[w]);
        }
        seen[left] = true;
    }
    for (int left = 1; left <= 50; ++left) {
        if (!seen[left]) {
            throw std::runtime_error("resource table lacks " + std::to_string(left) + " overs left");
        }
    }
    return table;
}

namespace {

// Matches of prior weight that pull a venue's level toward the mean of all.
constexpr double venuePriorMatches = 5.0;

}  // namespace

// Works in two passes: the first sums the totals of each venue and of all matches, the second
// makes the states. The second needs the finished sums, since a venue's level draws on matches
// both before and after the one at hand.
std::vector<ChaseState> chaseStates(const MatchData& data, ParSource& pars, const ResourceTable2002& table2002)
{
    const FormatInfo& info = formatInfo(data.format);
    const int step = data.format == Format::odi ? 5 : 2;
    std::map<std::string, std::pair<double, int>> venues;  // sum of first totals, matches
    double allSum = 0.0;
    int allCount = 0;
    for (const Match& match : data.matches) {
        if (match.uninterrupted && match.firstTotal > 0) {
            auto& venue = venues[match.venue];
            venue.first += match.firstTotal;
            venue.second += 1;
            allSum += match.firstTotal;
            allCount += 1;
        }
    }
    // The zero is never used in a state: without a match counted here, the second pass skips every
    // match too.
    const double allMean = allCount > 0 ? allSum / allCount : 0.0;
    std::vector<ChaseState> states;
    for (std::size_t index = 0; index < data.matches.size(); ++index) {
        const Match& match = data.matches[index];
        // A negative secondWon means no winner, which is usable just for a tie. The total must be
        // above zero because fairness divides by it.
        if (!match.uninterrupted || (match.secondWon < 0 && !match.tie) || match.firstTotal <= 0 ||
            match.second.empty()) {
            continue;
        }
        const float total = static_cast<float>(match.firstTotal);
        // Done once a match, ahead of the par() calls below that use the same total.
        pars.derive(total, info.quotaBalls);
        // The entry exists already, with at least one match in it, because this match met the
        // first pass's condition as well.
        const auto& venue = venues[match.venue];
        // This match is taken out of its venue's sum, and five matches at the overall mean are
        // added. With three matches summing to 750, 280 of it here, and an overall mean of 240,
        // the level is (750 - 280 + 1200) / 7, about 239. A venue with no other match gets the
        // overall mean.
        const double venueLevel =
            (venue.first - match.firstTotal + venuePriorMatches * allMean) / (venue.second - 1 + venuePriorMatches);
        // Stops short of the full overs, since no chase is left to judge there: the last state of
        // a 50-over chase is at 45, of a 20-over chase at 18.
        for (int over = step; over < info.overs; over += step) {
            // The chase must have begun before this over and still be on
            // after it: a later delivery exists.
            const InningsAt at = inningsAt(match.second, over);
            // Ten wickets down must be kept out also because the 2002 table has columns for 0 to 9
            // only.
            if (!at.goesOn || match.second.front().over >= over || at.wicketsDown >= 10) {
                continue;
            }
            const int score = at.score;
            const int down = at.wicketsDown;
            ChaseState state;
            state.over = over;
            state.score = score;
            state.wicketsLost = down;
            state.firstTotal = match.firstTotal;
            state.venueLevel = venueLevel;
            state.year = std::atoi(match.date.substr(0, 4).c_str());
            state.match = static_cast<int>(index);
            state.outcome = match.tie ? 0.5 : match.secondWon;
            state.par = pars.par(over * ballsPerOver, info.quotaBalls, down, total);
            const double left = table2002[info.overs - over][down];
            const double full = table2002[info.overs][0];
            // Dividing by the resources of the format's own full innings makes a shorter format
            // start at 100 percent. If 30 were left of 60 with a total of 160, the par would be
            // 160 * (1 - 0.5) = 80.
            state.par2002 = static_cast<int>(std::trunc(match.firstTotal * (1.0 - left / full)));
            states.push_back(state);
        }
    }
    return states;
}

// Counts the correct picks, fits the logistic model, then works out the error of the chance at a
// margin of zero. The early returns leave the figures not yet reached at their defaults.
FairnessFigures fairness(const std::vector<const ChaseState*>& states, bool use2002)
{
    FairnessFigures out;
    out.states = static_cast<int>(states.size());
    if (states.empty()) {
        return out;
    }
    double correct = 0.0;
    std::vector<LogisticRow> rows;
    rows.reserve(states.size());
    for (const ChaseState* s : states) {
        const int diff = s->score - (use2002 ? s->par2002 : s->par);
        // Otherwise a pick is correct when the side of par and the result agree: above par and
        // won, or below par and lost.
        if (diff == 0 || s->outcome == 0.5) {
            correct += 0.5;
        } else if ((diff > 0) == (s->outcome == 1.0)) {
            correct += 1.0;
        }
        // Ten runs ahead of par with a total of 250 gives a margin of 0.04.
        rows.push_back({{static_cast<double>(diff) / s->firstTotal}, s->outcome, 1.0});
    }
    out.picksWinner = correct / static_cast<double>(states.size());
    // One state cannot support a fit, so its own outcome stands as the chance, with error and
    // slope left at 0.
    if (states.size() < 2) {
        out.onParChance = states.front()->outcome;
        return out;
    }
    // A small group can be separated (every chase above par won, every one
    // below lost): the fit has no finite answer, and the group has no
    // on-par chance to report.
    std::optional<LogisticModel> fitted;
    try {
        fitted = LogisticModel::fit(rows);
    } catch (const std::runtime_error&) {
        // NaN marks the missing chance, so it cannot be taken for a real 0; the share of correct
        // picks set above remains valid.
        out.onParChance = std::nan("");
        out.onParStdError = std::nan("");
        return out;
    }
    const LogisticModel& model = *fitted;
    const double a = model.coefficients()[0];
    const double b = model.coefficients()[1];
    // Sandwich variance of the intercept, clustered by match.
    double haa = 0.0, hab = 0.0, hbb = 0.0;
    // Residuals are added up within a match before they are squared, since its states share one
    // result. Intercept residuals of 0.3 and 0.2 from one match count as 0.5 squared, 0.25, and
    // not as 0.09 + 0.04.
    std::map<int, std::pair<double, double>> scores;  // per match: d/da, d/db
    for (std::size_t i = 0; i < states.size(); ++i) {
        const double x = rows[i].features[0];
        const double p = model.chance(rows[i].features);
        const double v = p * (1.0 - p);
        // Each state adds its weight p(1 - p) to the symmetric 2 by 2 information matrix of
        // intercept and slope.
        haa += v;
        hab += v * x;
        hbb += v * x * x;
        auto& g = scores[states[i]->match];
        g.first += rows[i].outcome - p;
        g.second += (rows[i].outcome - p) * x;
    }
    const double det = haa * hbb - hab * hab;
    double varA = 0.0;
    // The determinant is zero when every margin is the same, and the inverse below would then
    // divide by zero.
    if (det > 0.0) {
        // First row of the inverse information matrix.
        const double ia = hbb / det;
        const double ib = -hab / det;
        for (const auto& [match, g] : scores) {
            const double projected = ia * g.first + ib * g.second;
            varA += projected * projected;
        }
    }
    // At a margin of zero the slope term drops out, so the chance depends on the intercept alone.
    out.onParChance = 1.0 / (1.0 + std::exp(-a));
    // Carries the intercept's error over to the chance through the logistic curve's derivative,
    // p(1 - p). At a chance of 0.5, an intercept error of 0.2 becomes 0.25 * 0.2 = 0.05.
    out.onParStdError = out.onParChance * (1.0 - out.onParChance) * std::sqrt(varA);
    out.slope = b;
    return out;
}

// Lists the groups as names with a test each, then runs every test over all states. The groups
// overlap on purpose: one state counts in "all states" and again under its wickets, stage, total
// and venue level.
std::vector<GroupFigures> fairnessBreakdown(const std::vector<ChaseState>& states, Format format, Players players)
{
    struct Group {
        std::string name;
        std::function<bool(const ChaseState&)> keep;
    };
    std::vector<Group> groups;
    groups.push_back({"all states", [](const ChaseState&) { return true; }});
    for (int g = 0; g < wicketGroups; ++g) {
        groups.push_back({std::string(wicketGroupNames[g]) + " wickets lost",
                          [g](const ChaseState& s) { return wicketGroupOf(s.wicketsLost) == g; }});
    }
    if (format == Format::odi) {
        // The bounds leave no gap because states exist just at the steps of chaseStates: after 15
        // comes 20, and in the shorter format after 6 comes 8. A change of step there needs new
        // bounds here.
        groups.push_back({"overs 5-15", [](const ChaseState& s) { return s.over <= 15; }});
        groups.push_back({"overs 20-30", [](const ChaseState& s) { return s.over >= 20 && s.over <= 30; }});
        groups.push_back({"overs 35-45", [](const ChaseState& s) { return s.over >= 35; }});
    } else {
        groups.push_back({"overs 2-6", [](const ChaseState& s) { return s.over <= 6; }});
        groups.push_back({"overs 8-12", [](const ChaseState& s) { return s.over >= 8 && s.over <= 12; }});
        groups.push_back({"overs 14-18", [](const ChaseState& s) { return s.over >= 14; }});
    }
    for (int g = 0; g < totalGroups; ++g) {
        groups.push_back(
            {"team-1 total " + totalGroupName(g, format, players),
             [g, format, players](const ChaseState& s) { return totalGroupOf(s.firstTotal, format, players) == g; }});
    }
    // Thirds of the states by the venue's level: the conditions, apart from
    // team-1's luck in this match.
    std::vector<double> levels;
    for (const ChaseState& s : states) {
        levels.push_back(s.venueLevel);
    }
    std::sort(levels.begin(), levels.end());
    if (!levels.empty()) {
        // With nine different levels the cuts are the fourth and seventh smallest, giving three
        // states to each group. A level equal to a cut goes to the group above it, so repeated
        // levels can make the thirds uneven.
        const double lowCut = levels[levels.size() / 3];
        const double highCut = levels[levels.size() * 2 / 3];
        char name[80];
        // The name shows the cut rounded to whole runs, while the test uses the exact value.
        std::snprintf(name, sizeof name, "venue level < %.0f", lowCut);
        groups.push_back({name, [lowCut](const ChaseState& s) { return s.venueLevel < lowCut; }});
        std::snprintf(name, sizeof name, "venue level %.0f-%.0f", lowCut, highCut);
        groups.push_back({name, [lowCut, highCut](const ChaseState& s) {
                              return s.venueLevel >= lowCut && s.venueLevel < highCut;
                          }});
        std::snprintf(name, sizeof name, "venue level >= %.0f", highCut);
        groups.push_back({name, [highCut](const ChaseState& s) { return s.venueLevel >= highCut; }});
    }
    std::vector<GroupFigures> out;
    for (const Group& group : groups) {
        std::vector<const ChaseState*> chosen;
        for (const ChaseState& s : states) {
            if (group.keep(s)) {
                chosen.push_back(&s);
            }
        }
        // Both calls get the same states, so the two pars are compared on equal ground.
        out.push_back({group.name, fairness(chosen, false), fairness(chosen, true)});
    }
    return out;
}

std::string fairnessGridMarkdown(const std::vector<ChaseState>& states, Format format, bool use2002)
{
    const FormatInfo& info = formatInfo(format);
    // Must be the step chaseStates uses, as a row finds its states by an exact match of the over.
    const int step = format == Format::odi ? 5 : 2;
    std::string text = "| overs |";
    std::string rule = "| ---: |";
    for (int w = 0; w < 10; ++w) {
        text += " ";
        text += std::to_string(w);
        text += " |";
        rule += " ---: |";
    }
    text += "\n";
    text += rule;
    text += "\n";
    for (int over = step; over < info.overs; over += step) {
        text += "| ";
        text += std::to_string(over);
        text += " |";
        for (int w = 0; w < 10; ++w) {
            std::vector<const ChaseState*> cell;
            for (const ChaseState& s : states) {
                if (s.over == over && s.wicketsLost == w) {
                    cell.push_back(&s);
                }
            }
            if (cell.size() < 100) {
                // The blank cell is still closed with a bar, which keeps later columns under their
                // headings.
                text += " |";
                continue;
            }
            char value[32];
            std::snprintf(value, sizeof value, " %.2f |", fairness(cell, use2002).onParChance);
            text += value;
        }
        text += "\n";
    }
    return text;
}

std::string fairnessMarkdown(const std::vector<GroupFigures>& groups)
{
    std::string text = "| states | n | on-par win chance, ours | on-par win chance, 2002 table | above par picks "
                       "winner, ours | above par picks winner, 2002 table |\n"
                       "| --- | ---: | ---: | ---: | ---: | ---: |\n";
    char line[400];
    for (const GroupFigures& g : groups) {
        // A group whose fit failed prints nan for its chance and error, while its count and share
        // of correct picks still hold.
        std::snprintf(line, sizeof line, "| %s | %d | %.3f ± %.3f | %.3f ± %.3f | %.3f | %.3f |\n", g.name.c_str(),
                      g.ours.states, g.ours.onParChance, g.ours.onParStdError, g.reference.onParChance,
                      g.reference.onParStdError, g.ours.picksWinner, g.reference.picksWinner);
        text += line;
    }
    return text;
}

// On-par chance by year and group of wickets, ours against the 2002 table.
std::string byYearMarkdown(const std::vector<ChaseState>& states, int fromYear)
{
    std::string text = "| years | n | all, ours (± se) |";
    for (const char* name : wicketGroupNames) {
        text += std::string(" ") + name + ", ours |";
    }
    text += " all, 2002 | picks winner, ours | picks winner, 2002 |\n"
            "| --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: |\n";
    // Starting at fromYear makes the loop below run its pooled turn even if no state is that
    // recent.
    int lastYear = fromYear;
    for (const ChaseState& s : states) {
        lastYear = std::max(lastYear, s.year);
    }
    // The turn after the last year is the pooled row. From 2015 with states up to 2018, the turns
    // 2015 to 2018 give one year each, and 2019 gives "from 2015 on".
    for (int year = fromYear; year <= lastYear + 1; ++year) {
        const bool pooled = year == lastYear + 1;
        std::array<std::vector<const ChaseState*>, 4> groups;
        for (const ChaseState& s : states) {
            if (pooled ? s.year < fromYear : s.year != year) {
                continue;
            }
            groups[0].push_back(&s);
            // Slot 0 holds all states of the row and the slots after it the groups of wickets, in
            // the order of the heading.
            groups[1 + wicketGroupOf(s.wicketsLost)].push_back(&s);
        }
        // A year without states gets no row.
        if (groups[0].empty()) {
            continue;
        }
        char line[300];
        const FairnessFigures all = fairness(groups[0], false);
        std::snprintf(line, sizeof line, "| %s%d%s | %zu | %.3f ± %.3f | %.3f | %.3f | %.3f | %.3f | %.3f | %.3f |\n",
                      pooled ? "from " : "", pooled ? fromYear : year, pooled ? " on" : "", groups[0].size(),
                      all.onParChance, all.onParStdError, fairness(groups[1], false).onParChance,
                      fairness(groups[2], false).onParChance, fairness(groups[3], false).onParChance,
                      fairness(groups[0], true).onParChance, fairness(groups[0], false).picksWinner,
                      fairness(groups[0], true).picksWinner);
        text += line;
    }
    return text;
}

// One line of figures: on-par chance overall, by group of wickets and by
// group of team-1's total, and how often above par picks the winner, ours
// and the 2002 table's.
std::string summaryLine(const std::vector<ChaseState>& states, Format format, Players players)
{
    // Slot 0 is for all states, then come the groups of wickets, then those of team-1's total.
    // Each state goes into three slots, one of each kind.
    std::array<std::vector<const ChaseState*>, 1 + wicketGroups + totalGroups> groups;
    for (const ChaseState& s : states) {
        groups[0].push_back(&s);
        groups[1 + wicketGroupOf(s.wicketsLost)].push_back(&s);
        groups[1 + wicketGroups + totalGroupOf(s.firstTotal, format, players)].push_back(&s);
    }
    std::string line = std::to_string(groups[0].size());
    char field[64];
    for (std::size_t g = 0; g < groups.size(); ++g) {
        // The label goes in front of the first group of totals. A group without states prints
        // 0.000, the default fairness returns for it.
        std::snprintf(field, sizeof field, "%s%.3f", g == 1 + wicketGroups ? " | totals " : " ",
                      fairness(groups[g], false).onParChance);
        line += field;
    }
    std::snprintf(field, sizeof field, " | picks %.4f vs %.4f", fairness(groups[0], false).picksWinner,
                  fairness(groups[0], true).picksWinner);
    return line + field;
}
