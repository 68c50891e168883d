#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/pinned.h"

namespace velmaris {

struct JavaMethod {
  const char* classPath;
  const char* name;
  const char* signature;
};

using JavaArguments = std::vector<std::variant<int, std::string>>;

// The one way out to the host activity and the ad SDK.
class Java : Pinned {
 public:
  virtual ~Java() = default;

  // The text that the method returned. Nothing for a void method, and for one that cannot be
  // found or that throws.
  virtual std::optional<std::string> callStatic(const JavaMethod& method,
                                                const JavaArguments& arguments) = 0;
};

// The running game's.
Java& java();

}  // namespace velmaris
