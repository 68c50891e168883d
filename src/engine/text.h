#pragma once

#include <string>
#include <string_view>

namespace velmaris {

// Fills the "%d" of a picture's or a key's name.
std::string numbered(std::string_view pattern, int number);
std::string numbered(std::string_view pattern, int first, int second);

}  // namespace velmaris
