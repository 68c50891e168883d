#pragma once

#include <string>

#include "engine/pinned.h"

namespace velmaris {

class Analytics : Pinned {
 public:
  virtual ~Analytics() = default;

  virtual void start() = 0;
  virtual void setScreen(const std::string& name) = 0;
  virtual void logEvent(const std::string& name) = 0;
};

// Nothing leaves the machine.
class SilentAnalytics final : public Analytics {
 public:
  void start() override {}
  void setScreen(const std::string& /*name*/) override {}
  void logEvent(const std::string& /*name*/) override {}
};

// The running game's.
Analytics& analytics();

}  // namespace velmaris
