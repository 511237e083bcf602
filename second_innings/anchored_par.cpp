#include "second_innings/anchored_par.h"

#include "curves/curve_at.h"
#include "ground/single_precision.h"

double anchoredPar(const ParRule& rule, const WicketParTable& wickets, std::int32_t balls, std::int32_t wicketsLost)
{
    const float percent = percentProductFirst(balls, rule.quotaBalls);
    const double wicketPercent = curveAt(wickets[static_cast<std::size_t>(wicketsLost)], percent);
    const double span = 100.0 - rule.anchorPercent;
    // An anchor at 100 percent means the last stoppage used the whole quota:
    // the revised runs figure then equals the anchor and par stays there.
    const double share = span == 0.0 ? 0.0 : (wicketPercent - rule.anchorPercent) / span;
    return (static_cast<double>(rule.parTotal) - rule.anchorRuns) * share + rule.anchorRuns;
}
