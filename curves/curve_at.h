#pragma once
#include "curves/scoring_curves.h"

// A curve read at a real percent by straight-line interpolation between its
// two neighbouring whole percents, held in single precision.
float curveAt(const Curve& curve, float percent);
