/*
 * Holds the one set of records that the whole process shares, built on first use.
 */
#include "app/state/records.h"

namespace velmaris {

Records& records() {
  static Records all;
  return all;
}

}  // namespace velmaris
