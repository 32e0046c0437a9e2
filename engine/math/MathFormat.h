#pragma once

#include <initializer_list>
#include <string>

namespace engine
{

/// A float in fixed notation with the given number of decimals, independent of the process locale.
/// Values that print as zero never carry a minus sign, so logs don't flicker between "0.00" and "-0.00".
std::string FormatFixed(float value, int decimals);

/// "(a, b, c)" with every value in fixed notation; the shared shape of the maths types' ToString.
std::string FormatTuple(std::initializer_list<float> values, int decimals);

} // namespace engine
