#pragma once

#include <functional>
#include <string>

#include "engine/layer.h"

namespace velmaris {

// Asks whether to leave a level, which is held still meanwhile. Its buttons act as they are
// touched.
class Exit_PopUp_Ad_View final : public Layer {
 public:
  Exit_PopUp_Ad_View();

 private:
  void addButton(const std::string& picture, float x, std::function<void()> press);
  void stay();
};

}  // namespace velmaris
