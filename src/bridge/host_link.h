#pragma once

#include "bridge/analytics.h"
#include "bridge/java.h"

namespace velmaris {

// While it lives, java() and analytics() give these two.
class HostLink : Pinned {
 public:
  HostLink(Java& java, Analytics& analytics);
  ~HostLink();
};

}  // namespace velmaris
