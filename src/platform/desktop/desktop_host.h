#pragma once

#include <filesystem>
#include <optional>

#include "bridge/java.h"

namespace velmaris {

// Stands in for the host activity and the ad SDK where there are none.
class DesktopHost final : public Java {
 public:
  struct Settings {
    std::filesystem::path dataFolder;
    std::filesystem::path gallery;
    // Pretends to have a banner and rewarded videos, so that the squeeze and the locks can be seen.
    bool demoAds = false;
  };

  explicit DesktopHost(Settings settings) : settings_(std::move(settings)) {}

  std::optional<std::string> callStatic(const JavaMethod& method,
                                        const JavaArguments& arguments) override;
  // Makes the reports that have fallen due. Call it before the start-up and before each frame.
  void update();

 private:
  void saveToGallery(const std::string& argument) const;

  Settings settings_;
  bool videoReported_ = false;
  std::optional<double> rewardDue_;
};

}  // namespace velmaris
