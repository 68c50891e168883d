/*
 * Fills printf patterns through fmt: "hair%d.png" with 3 gives "hair3.png".
 */
#include "engine/text.h"

#include <fmt/printf.h>

namespace velmaris {

std::string numbered(std::string_view pattern, int number) { return fmt::sprintf(pattern, number); }

std::string numbered(std::string_view pattern, int first, int second) {
  return fmt::sprintf(pattern, first, second);
}

}  // namespace velmaris
