#include "plots.h"

namespace calib {

void writePlots(const std::string&, Format, ParSource&, const std::vector<ChaseState>&) {}

}  // namespace calib
