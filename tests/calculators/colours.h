// The colours the profit and loss calculation gives its labels, as the user sees them.
#pragma once

#include "calculators/property_model.h"

namespace calculators_test {

inline constexpr calculators::Colour kLoss = 0x808000;
inline constexpr calculators::Colour kGain = 0x0000FF;

}  // namespace calculators_test
