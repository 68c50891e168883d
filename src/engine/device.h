#pragma once

#include <cstdint>
#include <string>

#include "engine/pinned.h"

namespace velmaris {

// The clocks and the few other things that the game asks of the machine it runs on.
class Device : Pinned {
 public:
  virtual ~Device() = default;

  [[nodiscard]] virtual double steadySeconds() const = 0;
  [[nodiscard]] virtual std::int64_t epochMilliseconds() const = 0;

  // May block until the player has read it.
  virtual void showMessage(const std::string& title, const std::string& text) = 0;
  virtual void openAddress(const std::string& address) = 0;
};

}  // namespace velmaris
