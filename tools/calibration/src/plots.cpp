/*
 * Draws the calibration's charts as SVG text. Svg gathers elements in one growing string and
 * writes them out in save(); its Panel maps data values to pixels, so a chart first asks for a
 * panel and then draws into it. The chase charts group states by margin, over, total or season,
 * then count the wins in a group or hand pointers to its states to fairness(), leaving out groups
 * below a minimum size. The band chart instead reads its curves from a ParSource, derived afresh
 * for each band. Later elements paint over earlier ones, so the order of calls decides what stays
 * visible.
 */
#include "plots.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "calibration_file.h"
#include "chase_groups.h"
#include "logistic_model.h"

namespace {

// A minimal SVG canvas with panels in data coordinates.
class Svg {
public:
    Svg(int width, int height) : width_(width), height_(height) {}

    // Holds plain numbers with no link to the canvas, so a panel stays usable after others are
    // drawn. Both maps divide by the data range, so x1 must differ from x0 and y1 from y0.
    struct Panel {
        double left, top, width, height;  // pixels
        double x0, x1, y0, y1;            // data range
        double px(double x) const { return left + (x - x0) / (x1 - x0) * width; }
        // SVG's y grows downward, so the value is measured up from the bottom edge: with top 60,
        // height 250 and a range of 0 to 1, 0.5 lands at 60 + 250 - 125 = 185.
        double py(double y) const { return top + height - (y - y0) / (y1 - y0) * height; }
    };

    // Draws background, grid, tick labels and titles at once and returns the mapping. Call it
    // before drawing the data, which the white background would otherwise cover. Both steps must
    // be positive, or the grid loops do not end.
    Panel panel(double left, double top, double width, double height, double x0, double x1, double y0, double y1,
                const std::string& title, const std::string& xLabel, const std::string& yLabel, double xStep,
                double yStep)
    {
        Panel p{left, top, width, height, x0, x1, y0, y1};
        rect(left, top, width, height, "#ffffff", "#888888");
        // Adding a step such as 0.1 again and again is not exact; the small tolerance keeps the
        // last grid line when the sum lands a hair above the end of the range.
        for (double x = x0; x <= x1 + 1e-9; x += xStep) {
            line(p.px(x), top, p.px(x), top + height, "#eeeeee", 1.0);
            text(p.px(x), top + height + 14, number(x), 10, "middle");
        }
        for (double y = y0; y <= y1 + 1e-9; y += yStep) {
            line(left, p.py(y), left + width, p.py(y), "#eeeeee", 1.0);
            text(left - 4, p.py(y) + 3, number(y), 10, "end");
        }
        // The frame is drawn a second time because the grid lines have run over the first one. It
        // has no fill, which would hide the grid.
        rect(left, top, width, height, "none", "#888888");
        text(left + width / 2, top - 6, title, 12, "middle");
        text(left + width / 2, top + height + 28, xLabel, 10, "middle");
        char buffer[400];
        // The label is turned about its own anchor point, so it reads upward, centred on the
        // panel's height and 30 pixels left of it.
        std::snprintf(buffer, sizeof buffer,
                      "<text x=\"%.1f\" y=\"%.1f\" font-size=\"10\" text-anchor=\"middle\" "
                      "transform=\"rotate(-90 %.1f %.1f)\">%s</text>\n",
                      left - 30, top + height / 2, left - 30, top + height / 2, yLabel.c_str());
        body_ += buffer;
        return p;
    }

    // Points are joined in the order given. A value outside the vertical range is held at the
    // panel's edge; x is not limited, so callers keep it within the range.
    void polyline(const Panel& p, const std::vector<std::pair<double, double>>& points, const std::string& colour,
                  double width, bool dashed = false)
    {
        std::string path;
        char buffer[64];
        for (const auto& [x, y] : points) {
            std::snprintf(buffer, sizeof buffer, "%.1f,%.1f ", p.px(x), p.py(std::clamp(y, p.y0, p.y1)));
            path += buffer;
        }
        body_ += "<polyline fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + number(width) + "\"" +
                 (dashed ? " stroke-dasharray=\"5,3\"" : "") + " points=\"" + path + "\"/>\n";
    }

    // Unlike polyline, drops a point outside the panel instead of moving it to the edge, so a dot
    // stands at its real value.
    void dot(const Panel& p, double x, double y, double radius, const std::string& colour, double opacity = 1.0)
    {
        if (x < p.x0 || x > p.x1 || y < p.y0 || y > p.y1) {
            return;
        }
        char buffer[200];
        std::snprintf(buffer, sizeof buffer,
                      "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" fill=\"%s\" fill-opacity=\"%.2f\"/>\n", p.px(x),
                      p.py(y), radius, colour.c_str(), opacity);
        body_ += buffer;
    }

    // Takes pixels, as rect and text do: callers convert data values with px and py first.
    void line(double x1, double y1, double x2, double y2, const std::string& colour, double width)
    {
        char buffer[200];
        std::snprintf(buffer, sizeof buffer,
                      "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" stroke-width=\"%.1f\"/>\n",
                      x1, y1, x2, y2, colour.c_str(), width);
        body_ += buffer;
    }

    void rect(double x, double y, double w, double h, const std::string& fill, const std::string& stroke,
              double opacity = 1.0)
    {
        char buffer[240];
        std::snprintf(buffer, sizeof buffer,
                      "<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"%s\" "
                      "fill-opacity=\"%.2f\" stroke=\"%s\"/>\n",
                      x, y, w, h, fill.c_str(), opacity, stroke.c_str());
        body_ += buffer;
    }

    // The content is inserted as it stands, so it must already be valid XML text and short enough
    // for the whole element to fit the buffer.
    void text(double x, double y, const std::string& content, int size, const char* anchor = "start")
    {
        char buffer[600];
        std::snprintf(buffer, sizeof buffer,
                      "<text x=\"%.1f\" y=\"%.1f\" font-size=\"%d\" text-anchor=\"%s\">%s</text>\n", x, y, size, anchor,
                      content.c_str());
        body_ += buffer;
    }

    void legend(double x, double y, const std::string& colour, const std::string& label, bool dashed = false)
    {
        // The sample is 18 pixels long and raised 3 above the baseline, which puts it level with
        // the middle of the small letters beside it.
        body_ += "<line x1=\"" + number(x) + "\" y1=\"" + number(y - 3) + "\" x2=\"" + number(x + 18) + "\" y2=\"" +
                 number(y - 3) + "\" stroke=\"" + colour + "\" stroke-width=\"2\"" +
                 (dashed ? " stroke-dasharray=\"5,3\"" : "") + "/>\n";
        text(x + 22, y, label, 10);
    }

    void save(const std::string& path) const
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        // The white rectangle goes before the body because SVG paints in document order; after the
        // body it would cover the chart.
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width_ << "\" height=\"" << height_
            << "\" viewBox=\"0 0 " << width_ << " " << height_ << "\" font-family=\"sans-serif\">\n"
            << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
            << body_ << "</svg>\n";
        // This catches a failed open too: a stream that did not open stays in its failed state
        // through the writes above.
        if (!out) {
            throw std::runtime_error("cannot write " + path);
        }
    }

    // Whole values lose their decimals and others get two: 20 gives "20" and 0.2 gives "0.20". The
    // tolerance lets a tick that repeated addition left just beside 1 still print as "1".
    static std::string number(double value)
    {
        char buffer[32];
        if (std::fabs(value - std::round(value)) < 1e-9) {
            std::snprintf(buffer, sizeof buffer, "%.0f", value);
        } else {
            std::snprintf(buffer, sizeof buffer, "%.2f", value);
        }
        return buffer;
    }

private:
    int width_;
    int height_;
    std::string body_;
};

// Ten colours from dark blue (no wickets lost) to red (nine lost).
std::string wicketColour(int w)
{
    // Indexed without a check, so w must be 0 to 9.
    static const char* colours[10] = {"#08306b", "#08519c", "#2171b5", "#4292c6", "#41ab5d",
                                      "#238b45", "#fd8d3c", "#f16913", "#d94801", "#a50f15"};
    return colours[w];
}

// The index runs from 0 to 5, unchecked; a calibration with more bands needs more colours here.
std::string bandColour(int band)
{
    static const char* colours[6] = {"#6a3d9a", "#1f78b4", "#33a02c", "#000000", "#ff7f00", "#e31a1c"};
    return colours[band];
}

// Uses the ParSource as working space: each derive() replaces its curves, so the points are copied
// out before the next band. On return it holds the curves of the last band.
void writeBandsPlot(const std::string& path, Format format, ParSource& curves)
{
    const FormatInfo& info = formatInfo(format);
    // Where a full innings ends on an axis of 300 balls: 300 * 100 / 300 = 100 for 50 overs, 120 *
    // 100 / 300 = 40 for 20 overs.
    const double fullPercent = info.quotaBalls * 100.0 / referenceInningsBalls;
    // Read every band exactly: derive the curves for a full innings whose
    // 300-ball score is the band's level.
    Svg svg(1000, 1020);
    svg.text(500, 22,
             oversAdjective(format) + " calibration (" + info.calibrationName +
                 "): progress curves and wicket par curves of the six bands",
             14, "middle");
    const double w = 260;
    const double h = 180;
    // Three panels to a row. Slot 0 is the progress panel and band b takes slot b + 1; slot 4, for
    // instance, is the middle of the second row, at 390 across and 310 down.
    auto slot = [&](int i) { return std::pair<double, double>{70.0 + (i % 3) * 320.0, 60.0 + (i / 3) * 250.0}; };
    {
        const auto [left, top] = slot(0);
        const Svg::Panel p = svg.panel(left, top, w, h, 0, 100, 0, 100, "progress, all bands",
                                       "percent of a 300-ball innings", "percent of the total", 20, 20);
        for (int b = 0; b < calibrationBands; ++b) {
            // Levels are 300-ball scores, while derive() takes the total of the innings itself: a
            // level of 250 would become 250 * 120 / 300 = 100 for 20 overs and stay 250 for 50.
            const float level = static_cast<float>(bandLevels[b] * info.quotaBalls / referenceInningsBalls);
            curves.derive(level, info.quotaBalls);
            std::vector<std::pair<double, double>> points;
            for (int q = 0; q <= 100; ++q) {
                points.emplace_back(q, curves.progress()[q]);
            }
            svg.polyline(p, points, bandColour(b), 1.5);
        }
        // Only the shorter innings ends inside the axis; for 50 overs the mark would fall on the
        // right edge.
        if (format == Format::t20) {
            svg.line(p.px(fullPercent), top, p.px(fullPercent), top + h, "#aaaaaa", 1.0);
            svg.text(p.px(fullPercent) + 3, top + 12, "20 overs", 9);
        }
    }
    for (int b = 0; b < calibrationBands; ++b) {
        const auto [left, top] = slot(b + 1);
        const float level = static_cast<float>(bandLevels[b] * info.quotaBalls / referenceInningsBalls);
        // Derived again although the first panel did the same for this band: the object keeps one
        // set of curves, and by now it is another band's.
        curves.derive(level, info.quotaBalls);
        char title[120];
        std::snprintf(title, sizeof title, "band %d: level %.0f (%s total %.0f)", b + 1, bandLevels[b],
                      oversAdjective(format).c_str(), level);
        const Svg::Panel p = svg.panel(left, top, w, h, 0, 100, 0, 100, title, "percent of the innings' quota",
                                       "par, percent of the total", 20, 20);
        for (int wk = 0; wk < 10; ++wk) {
            std::vector<std::pair<double, double>> points;
            for (int q = 0; q <= 100; ++q) {
                // These curves are indexed by percent of the innings' own quota, so a full innings
                // reaches 100 in both formats, unlike on the progress panel's axis.
                points.emplace_back(q, curves.wicketCurve(wk)[q]);
            }
            svg.polyline(p, points, wicketColour(wk), 1.3);
        }
    }
    double y = 840;
    for (int b = 0; b < calibrationBands; ++b) {
        char label[80];
        std::snprintf(label, sizeof label, "progress, band %d (level %.0f)", b + 1, bandLevels[b]);
        // Bands go three to a row and wickets, 54 pixels further down, five to a row: the
        // remainder picks the column and the quotient the row.
        svg.legend(70 + (b % 3) * 300, y + (b / 3) * 18, bandColour(b), label);
    }
    for (int wk = 0; wk < 10; ++wk) {
        svg.legend(70 + (wk % 5) * 180, y + 54 + (wk / 5) * 18, wicketColour(wk),
                   "par, " + std::to_string(wk) + " wicket" + (wk == 1 ? "" : "s") + " lost");
    }
    svg.text(70, y + 110,
             "Band levels are 300-ball scores; a full " + oversAdjective(format) +
                 " innings of total T has 300-ball score " + (format == Format::odi ? "T." : "2.5 T."),
             10);
    svg.save(path);
}

// Works from the pars already stored in the states, this calibration's in par and the 2002 table's
// in par2002, so no curves are derived here. Each comparison runs twice, with use2002 choosing the
// par.
void writeParPlot(const std::string& path, Format format, const std::vector<ChaseState>& states)
{
    const FormatInfo& info = formatInfo(format);
    const int step = format == Format::odi ? 5 : 2;
    Svg svg(1000, 720);
    svg.text(500, 22,
             oversAdjective(format) +
                 " chases of uninterrupted matches: par against the real scores (development data)",
             14, "middle");

    // (a) Share of chases won by the score's distance from par.
    {
        const double span = 25;
        const double bin = 2.5;
        const Svg::Panel p =
            svg.panel(70, 60, 400, 250, -span, span, 0, 1, "share of chases won, by score - par",
                      "team-2's score minus par (percent of team-1's total)", "won by team-2", span / 5, 0.2);
        for (int use2002 = 0; use2002 < 2; ++use2002) {
            const std::string colour = use2002 ? "#e6550d" : "#08519c";
            std::vector<const ChaseState*> all;
            for (const ChaseState& s : states) {
                all.push_back(&s);
            }
            // The curve is fitted to all the states, including those whose margin lies beyond the
            // plotted span.
            const FairnessFigures fit = fairness(all, use2002 == 1);
            // The log-odds of the chance on par are the fitted curve's height at margin 0: a
            // chance of 0.5 gives 0. The chance must lie strictly between 0 and 1 for this to be
            // finite.
            const double a = std::log(fit.onParChance / (1.0 - fit.onParChance));
            std::vector<std::pair<double, double>> curve;
            for (double x = -span; x <= span; x += 1) {
                // The axis is in percent of team-1's total, but the slope applies to the margin as
                // a fraction of it, hence the division by 100. With a = 0 and a slope of 10, x = 5
                // gives logistic(0.5), about 0.62.
                curve.emplace_back(x, logistic(a + fit.slope * x / 100.0));
            }
            svg.polyline(p, curve, colour, 1.5, use2002 == 1);
            for (double lo = -span; lo < span; lo += bin) {
                int n = 0;
                double won = 0.0;
                for (const ChaseState& s : states) {
                    // A score of 120 against a par of 110, chasing a total of 200, gives 100 * 10
                    // / 200 = 5. Bins include their lower end only, so this counts in 5 to 7.5 and
                    // not in 2.5 to 5.
                    const double margin = 100.0 * (s.score - (use2002 ? s.par2002 : s.par)) / s.firstTotal;
                    if (margin >= lo && margin < lo + bin) {
                        ++n;
                        // Adding the outcome itself lets a value between 0 and 1 count as part of
                        // a win.
                        won += s.outcome;
                    }
                }
                // A share from fewer than 20 states is too noisy to show, so its bin stays empty.
                if (n >= 20) {
                    // The two series are moved 0.25 either side of the bin's middle, so that equal
                    // shares do not hide each other.
                    svg.dot(p, lo + bin / 2 + (use2002 ? 0.25 : -0.25), won / n, 3, colour);
                }
            }
        }
        svg.line(p.px(0), p.top, p.px(0), p.top + p.height, "#999999", 1);
        svg.line(p.left, p.py(0.5), p.left + p.width, p.py(0.5), "#999999", 1);
        svg.legend(90, 80, "#08519c", "this calibration");
        svg.legend(90, 96, "#e6550d", "published 2002 table", true);
    }

    // (b) Chance of winning exactly on par, by over and group of wickets.
    {
        const Svg::Panel p =
            svg.panel(560, 60, 400, 250, 0, info.overs, 0.2, 0.8, "chance of winning exactly on par, by over",
                      "overs of the chase completed", "logistic chance at par", format == Format::odi ? 10 : 4, 0.1);
        // Pixels grow downward, so the band starts at 0.55, its upper edge, and its height is the
        // pixel of 0.45 minus that of 0.55. The other order would give a negative height.
        svg.rect(p.left, p.py(0.55), p.width, p.py(0.45) - p.py(0.55), "#cccccc", "none", 0.5);
        const char* colours[wicketGroups] = {"#08519c", "#31a354", "#a50f15"};
        for (int g = 0; g < wicketGroups; ++g) {
            for (int use2002 = 0; use2002 < 2; ++use2002) {
                std::vector<std::pair<double, double>> points;
                // Starts after the first step and stops before the last over: 5 to 45 for 50
                // overs, 2 to 18 for 20. At the end of the quota no chase is left to judge.
                for (int over = step; over < info.overs; over += step) {
                    std::vector<const ChaseState*> cell;
                    for (const ChaseState& s : states) {
                        if (s.over == over && wicketGroupOf(s.wicketsLost) == g) {
                            cell.push_back(&s);
                        }
                    }
                    // A cell with fewer than 150 states gets no point, and the line then joins its
                    // neighbours straight across the gap.
                    if (cell.size() >= 150) {
                        points.emplace_back(over, fairness(cell, use2002 == 1).onParChance);
                    }
                }
                svg.polyline(p, points, colours[g], use2002 ? 1.2 : 2.0, use2002 == 1);
            }
        }
        svg.legend(580, 300, colours[0], std::string(wicketGroupNames[0]) + " wickets lost");
        svg.legend(700, 300, colours[1], wicketGroupNames[1]);
        svg.legend(760, 300, colours[2], wicketGroupNames[2]);
        svg.legend(820, 300, "#555555", "2002 table", true);
        svg.text(580, 286, "solid: this calibration; dashed: published 2002 table; band: 0.45-0.55", 9);
    }

    // (c) Real scores against par at three points of the chase.
    const int overs[3] = {format == Format::odi ? 15 : 6, format == Format::odi ? 30 : 12,
                          format == Format::odi ? 45 : 18};
    // Both axes of a panel share one range, so the diagonal is where score equals par and a dot
    // above it is a side ahead of par. Dots beyond the range are dropped.
    for (int k = 0; k < 3; ++k) {
        const double top = 400;
        const double left = 70 + k * 320;
        const double max = format == Format::odi ? 400 : 240;
        char title[100];
        std::snprintf(title, sizeof title, "after %d overs: score against par", overs[k]);
        const Svg::Panel p =
            svg.panel(left, top, 250, 250, 0, max, 0, max, title, "par (runs)", "team-2's score", max / 4, max / 4);
        // At most about 1500 dots a panel: every stride-th state of this over.
        int count = 0;
        for (const ChaseState& s : states) {
            count += s.over == overs[k] ? 1 : 0;
        }
        // Rounds up, so that the limit holds: 4000 states give (4000 + 1499) / 1500 = 3, and every
        // third one makes 1334 dots. Rounding down would give 2 and 2000 dots.
        const int stride = std::max(1, (count + 1499) / 1500);
        int seen = 0;
        for (const ChaseState& s : states) {
            // The order of the tests matters: seen advances only for states of this over, so the
            // thinning is even among them whatever other overs lie between.
            if (s.over == overs[k] && seen++ % stride == 0) {
                // Purple marks an outcome that is neither a full win nor a full loss. The low
                // opacity lets crowded areas show darker.
                svg.dot(p, s.par, s.score, 1.6,
                        s.outcome == 1.0 ? "#31a354" : (s.outcome == 0.0 ? "#de2d26" : "#756bb1"), 0.35);
            }
        }
        svg.polyline(p, {{0, 0}, {max, max}}, "#000000", 1.0);
    }
    svg.legend(70, 700, "#31a354", "team-2 won (dots)");
    svg.legend(250, 700, "#de2d26", "team-2 lost (dots)");
    svg.legend(430, 700, "#000000", "score = par");
    svg.save(path);
}

// The on-par chance against team-1's total, in bins of the total, with one
// clustered standard error either side: ours and the 2002 table's.
// An on-par chance at a point of a plot, with its standard error.
struct ChancePoint {
    // In the panel's data units. Callers shift it slightly for each series, so that the error bars
    // of two series stand side by side.
    double x;
    FairnessFigures figures;
};

// A series of on-par chances: a dot at each point with a bar of one
// standard error, joined by a line.
void drawChances(Svg& svg, const Svg::Panel& p, const std::vector<ChancePoint>& points, const std::string& colour,
                 bool dashed)
{
    std::vector<std::pair<double, double>> line;
    for (const ChancePoint& point : points) {
        const FairnessFigures& f = point.figures;
        line.emplace_back(point.x, f.onParChance);
        // Both ends of the bar are held inside the panel, since line() itself clips nothing.
        svg.line(p.px(point.x), p.py(std::clamp(f.onParChance - f.onParStdError, p.y0, p.y1)), p.px(point.x),
                 p.py(std::clamp(f.onParChance + f.onParStdError, p.y0, p.y1)), colour, 1.0);
    }
    svg.polyline(p, line, colour, 1.8, dashed);
    // Dots come after the line so that they lie on top. A chance outside the panel's range gets no
    // dot, while the line runs along the edge there.
    for (const auto& [x, y] : line) {
        svg.dot(p, x, y, 3, colour);
    }
}

// Plots one point per bin of team-1's total for each of the two pars. A flat series near 0.5 means
// that par is equally fair after low and high totals.
void writeLevelPlot(const std::string& path, Format format, const std::vector<ChaseState>& states)
{
    const bool odi = format == Format::odi;
    const double binWidth = odi ? 20 : 10;
    const double from = odi ? 140 : 90;
    const double to = odi ? 380 : 240;
    // A bin is drawn only when it holds enough matches: the states of one
    // match share its result, so a few high-scoring matches give hundreds of
    // states and still a fit that says nothing.
    constexpr std::size_t leastMatches = 40;
    // The total alone is not enough: 45 matches with 43 won would pass the limit of 40, yet two
    // losses cannot hold a fit.
    constexpr std::size_t leastOfEachResult = 5;
    Svg svg(620, 400);
    const Svg::Panel p = svg.panel(70, 40, 500, 280, from, to, 0.1, 0.9,
                                   odi ? "50 overs: chance that a side exactly on par wins"
                                       : "20 overs: chance that a side exactly on par wins",
                                   "team-1's total", "on-par win chance", odi ? 40 : 20, 0.1);
    svg.rect(p.left, p.py(0.6), p.width, p.py(0.4) - p.py(0.6), "#31a354", "none", 0.08);
    svg.line(p.left, p.py(0.5), p.left + p.width, p.py(0.5), "#555555", 1);
    const char* colours[] = {"#08519c", "#e6550d"};
    for (int set = 0; set < 2; ++set) {
        std::vector<ChancePoint> points;
        for (double low = from; low < to; low += binWidth) {
            std::vector<const ChaseState*> bin;
            for (const ChaseState& s : states) {
                // A bin includes its lower end only, so a total of 160 counts in 160 to 180 and
                // not in 140 to 160 as well.
                if (s.firstTotal >= low && s.firstTotal < low + binWidth) {
                    bin.push_back(&s);
                }
            }
            // Matches team-2 won and lost: a bin with too few of either
            // separates the fit, which then says nothing.
            std::set<int> won;
            // Sets of match numbers count a match once, however many of its states are in the bin.
            // An outcome of 0.5 or less goes into this one.
            std::set<int> lost;
            for (const ChaseState* s : bin) {
                (s->outcome > 0.5 ? won : lost).insert(s->match);
            }
            if (won.size() < leastOfEachResult || lost.size() < leastOfEachResult ||
                won.size() + lost.size() < leastMatches) {
                continue;
            }
            // The shift is 1.5 twentieths of the bin: for 160 to 180 the points stand at 168.5 and
            // 171.5, for a bin of 10 runs at 0.75 either side of the middle.
            points.push_back({low + binWidth / 2 + (set == 0 ? -1.5 : 1.5) * binWidth / 20, fairness(bin, set == 1)});
        }
        drawChances(svg, p, points, colours[set], set == 1);
    }
    svg.legend(80, 372, colours[0], "ours (bars: one standard error, clustered by match)");
    svg.legend(380, 372, colours[1], "the 2002 table", true);
    svg.save(path);
}

}  // namespace

// Draws one panel per kind of interruption, with a series for each set of cases. The kind's
// numeric value picks the panel, so the titles must stay in the order of that enumeration.
void writeDriftPlot(const std::string& dir, Format format, const std::vector<NamedCases>& sets)
{
    // Needed before save(), since opening a file does not create its directory. A directory that
    // already exists is left as it is.
    std::filesystem::create_directories(dir);
    const bool odi = format == Format::odi;
    const char* titles[interruptionKinds] = {"chase cut at a stoppage", "overs lost between the innings",
                                             "team-1's innings ended at a stoppage"};
    // Black and grey with distinct dashes and marks, readable in print.
    const char* colours[] = {"#08519c", "#e6550d", "#31a354", "#756bb1"};
    Svg svg(1100, 360);
    const double maxLost = odi ? 30 : 14;
    for (int k = 0; k < interruptionKinds; ++k) {
        const Svg::Panel p = svg.panel(70 + 350.0 * k, 40, 280, 240, 0, maxLost, -20, 15, titles[k],
                                       "overs lost by team-2", "mean change in team-2's chance (pp)", odi ? 5 : 2, 5);
        svg.line(p.left, p.py(0), p.left + p.width, p.py(0), "#555555", 1);
        for (std::size_t s = 0; s < sets.size(); ++s) {
            // The map keeps the overs lost in rising order, so the line runs from left to right. A
            // new entry starts with sum and count at zero.
            std::map<int, std::pair<double, int>> byLost;
            for (const VirtualInterruption& c : sets[s].cases) {
                if (static_cast<int>(c.kind) == k) {
                    byLost[c.oversLost].first += c.dP();
                    byLost[c.oversLost].second += 1;
                }
            }
            std::vector<std::pair<double, double>> points;
            for (const auto& [lost, sum] : byLost) {
                // The mean change as percentage points: two cases of 0.03 and -0.01 give 100 *
                // 0.02 / 2 = 1. The count is at least 1, because an entry exists only once a case
                // has been added.
                points.emplace_back(lost, 100.0 * sum.first / sum.second);
            }
            // Colours repeat after four sets, and so does the dash pattern, so a fifth set would
            // look like the first.
            const std::string colour = colours[s % 4];
            svg.polyline(p, points, colour, 1.8, s % 2 == 1);
            for (const auto& [x, y] : points) {
                svg.dot(p, x, y, 3, colour);
            }
        }
    }
    for (std::size_t s = 0; s < sets.size(); ++s) {
        // The entries share one row, 260 pixels apart, which places four sets at 70, 330, 590 and
        // 850.
        svg.legend(70 + 260.0 * static_cast<double>(s), 340, colours[s % 4], sets[s].name, s % 2 == 1);
    }
    svg.save(dir + "/" + formatInfo(format).tag + "-interruptions.svg");
}

// Creates the directory, then writes three files named after the format's tag. The first call
// leaves its last band's curves in the ParSource; the other two need only the states.
void writePlots(const std::string& dir, Format format, ParSource& curves, const std::vector<ChaseState>& states)
{
    std::filesystem::create_directories(dir);
    const std::string tag = formatInfo(format).tag;
    writeBandsPlot(dir + "/" + tag + "-bands.svg", format, curves);
    writeParPlot(dir + "/" + tag + "-par.svg", format, states);
    writeLevelPlot(dir + "/" + tag + "-par-by-total.svg", format, states);
}

// Compares two sets of states season by season. It creates no directory, so the one in path must
// exist, and with no pooled states it writes no file.
void writeCompetitionPlot(const std::string& path, const std::string& title, const std::vector<ChaseState>& pooled,
                          const std::vector<ChaseState>& own)
{
    // The starting values are the wrong way round on purpose: any ordinary year replaces both, so
    // first stays above last only when there are no pooled states. The seasons of the own states
    // do not widen the range.
    int first = 9999;
    int last = 0;
    for (const ChaseState& s : pooled) {
        first = std::min(first, s.year);
        last = std::max(last, s.year);
    }
    if (first > last) {
        return;
    }
    Svg svg(620, 400);
    const Svg::Panel p =
        svg.panel(70, 40, 500, 280, first - 0.5, last + 0.5, 0.1, 0.9, title, "season", "on-par win chance", 1, 0.1);
    svg.rect(p.left, p.py(0.55), p.width, p.py(0.45) - p.py(0.55), "#31a354", "none", 0.08);
    svg.line(p.left, p.py(0.5), p.left + p.width, p.py(0.5), "#555555", 1);
    const char* colours[] = {"#08519c", "#e6550d"};
    const std::vector<ChaseState>* sets[] = {&pooled, &own};
    for (int set = 0; set < 2; ++set) {
        std::vector<ChancePoint> points;
        for (int year = first; year <= last; ++year) {
            // Each season is fitted on its own states, while the set beside it counts distinct
            // matches, because many states of one match are not independent evidence.
            std::vector<const ChaseState*> season;
            std::set<int> matches;
            for (const ChaseState& s : *sets[set]) {
                if (s.year == year) {
                    season.push_back(&s);
                    matches.insert(s.match);
                }
            }
            // A season of a few matches says nothing.
            if (matches.size() < 15) {
                continue;
            }
            // Both series use the states' own par, never the 2002 table's, so they differ only
            // through the states passed in. The shift of 0.08 of a year keeps their bars apart.
            points.push_back({year + (set == 0 ? -0.08 : 0.08), fairness(season, false)});
        }
        drawChances(svg, p, points, colours[set], set == 1);
    }
    svg.legend(80, 372, colours[0], "pooled file (bars: one standard error, clustered by match)");
    svg.legend(400, 372, colours[1], "the competition's own file", true);
    svg.save(path);
}
