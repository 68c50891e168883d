#pragma once

#include <cstdint>

#include "bridge/host_link.h"
#include "engine/director.h"

namespace velmaris {

// The game, on whatever machine and host it is given. One exists at a time, with fresh records;
// its owner feeds director() with input and frames.
class GameApplication {
 public:
  GameApplication(const Services& services, Java& java, Analytics& analytics, std::uint64_t seed);

  void start();
  void enterBackground();
  void enterForeground();

 private:
  HostLink host_;
  Director director_;
};

}  // namespace velmaris
