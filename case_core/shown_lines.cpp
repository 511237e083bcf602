/*
 * Builds display lines by joining set wording with figures laid out in fixed-width fields. The
 * target lines let the caller choose the target's width, while the margin's width is fixed.
 * shownInFull runs the same field formatting, so its answer for a figure and width agrees with
 * what a line shows.
 */
#include "case_core/shown_lines.h"

#include "curves/scoring_curves.h"
#include "ground/integer_field.h"

std::string uninterruptedTargetLine(std::int32_t quotaBalls, std::int32_t target, int width)
{
    // 92 balls give 15 overs and 2 balls.
    const std::int32_t overs = quotaBalls / ballsPerOver;
    const std::int32_t balls = quotaBalls - ballsPerOver * overs;
    std::string line = "  The target score for Team-2 in ";
    line += integerField(overs, 2);
    line += " Overs & ";
    line += integerField(balls, 2);
    line += " Ball(s)= ";
    line += integerField(target, width);
    line += " Runs";
    return line;
}

std::string betweenInningsTargetLine(std::int32_t oversGiven, std::int32_t target, int width)
{
    std::string line = "  The target score for Team-2 in ";
    line += integerField(oversGiven, 2);
    line += " Overs = ";
    line += integerField(target, width);
    line += " Runs";
    return line;
}

std::string rescheduledTargetLine(const OversAndBalls& quota, std::int32_t target, int width)
{
    std::string line = "  The target score for team-2 In ";
    // Balls are not carried into overs here: 14 overs and 8 balls show as 14,8.
    line += integerField(quota.overs, 2);
    line += ",";
    line += integerField(quota.balls, 1);
    line += " Overs= ";
    line += integerField(target, width);
    line += " Runs";
    return line;
}

std::string resultLine(std::int64_t runMargin)
{
    // A text line, with the console's leading blank.
    if (runMargin == 0) return " Score of team-2 is equal to the Parscore; IT IS A TIE";
    std::string line = runMargin > 0 ? "  Team-1 wins by " : "  Team-2 wins by ";
    // The words already name the winner, so the sign is dropped: -12 shows as 12, while 1000 is
    // too wide and shows asterisks.
    line += integerField(runMargin > 0 ? runMargin : -runMargin, marginFieldWidth);
    line += " Run(s)";
    return line;
}

bool shownInFull(std::int64_t figure, int width)
{
    return integerField(figure, width).find('*') == std::string::npos;
}
