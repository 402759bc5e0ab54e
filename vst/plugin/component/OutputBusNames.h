#pragma once

#include <string>
#include <string_view>

// The audio outputs are named by a short name of the class and their number from 1: "RACK QX 1"
// to "RACK QX 8" for the instrument. A class without a short name gives " 1" and so on.
namespace OutputBusNames {

std::u16string name(std::string_view className, int number);

} // namespace OutputBusNames
