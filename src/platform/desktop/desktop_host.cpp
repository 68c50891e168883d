/*
 * Answers on a desktop the calls that the game makes to Java: questions get fixed replies,
 * commands show a message, copy a photo or end the game, and other names have no effect. A demo
 * reward takes two steps: callStatic() notes when it falls due, and a later update() reports it.
 */
#include "platform/desktop/desktop_host.h"

#include <fmt/core.h>

#include "bridge/tolbrisk.h"
#include "engine/device.h"
#include "engine/director.h"

namespace velmaris {
namespace {

namespace fs = std::filesystem;

constexpr double kDemoVideoSeconds = 1;

// Accepts "look.png" but not "a/look.png", ".." or an empty name, so the photo has to lie directly
// in the data folder.
bool isPlainName(const fs::path& name) {
  return name.has_stem() && name == name.filename() && name != "." && name != "..";
}

// The copy takes its final name only once it is whole.
bool copyUnderNewName(const fs::path& photo, const fs::path& gallery) {
  std::error_code failure;
  // Looks at the entry itself, so a symbolic link is refused even if it leads to a regular file.
  if (!fs::is_regular_file(fs::symlink_status(photo, failure))) return false;
  fs::create_directories(gallery, failure);
  // Lies in the gallery itself, so the final rename stays within one folder.
  const fs::path draft = gallery / ".draft";
  if (!fs::copy_file(photo, draft, fs::copy_options::overwrite_existing, failure)) {
    fs::remove(draft, failure);
    return false;
  }
  fs::path copy;
  // Takes the first free number: look.png becomes look-001.png, or look-003.png if 001 and 002 are
  // there. If the check itself fails, the loop ends and the rename is skipped.
  for (int number = 1; copy.empty() || fs::exists(copy, failure); ++number) {
    copy = gallery /
           fmt::format("{}-{:03}{}", photo.stem().string(), number, photo.extension().string());
  }
  if (!failure) fs::rename(draft, copy, failure);
  return !failure;
}

}  // namespace

std::optional<std::string> DesktopHost::callStatic(const JavaMethod& method,
                                                   const JavaArguments& arguments) {
  const std::string_view name = method.name;
  if (name == "isLoadinterstitialAd") return "YES";
  if (name == "isIconLoaded") return "NO";
  if (name == "bannerHeight") return settings_.demoAds ? "90" : "0";

  if (name == "QuitGame") {
    director().end();
  } else if (name == "SaveImageToGallery") {
    saveToGallery(std::get<std::string>(arguments.at(0)));
  } else if (name == "moreApps") {
    director().showMessage("Velmaris", "More games are not available here.");
  } else if (name == "showVideoSponsorAdsMethod") {
    director().showMessage("Velmaris", "The video is not available here.");
  } else if (name == "RewardVideoAD" && settings_.demoAds) {
    rewardDue_ = director().device().steadySeconds() + kDemoVideoSeconds;
  }
  return std::nullopt;
}

void DesktopHost::update() {
  // Reported once, at the first update.
  if (settings_.demoAds && !std::exchange(videoReported_, true)) Tolbrisk::reportRewardAdLoaded();
  if (rewardDue_ && director().device().steadySeconds() >= *rewardDue_) {
    // Cleared before the report, so that a new request made during it would not be wiped out.
    rewardDue_.reset();
    Tolbrisk::reportUserEarnedReward();
  }
}

void DesktopHost::saveToGallery(const std::string& argument) const {
  // Drops one leading slash, so "/look.png" means look.png.
  const fs::path name = argument.starts_with('/') ? argument.substr(1) : argument;
  if (!isPlainName(name) || !copyUnderNewName(settings_.dataFolder / name, settings_.gallery)) {
    director().showMessage("Image Save", "The picture could not be added to the gallery.");
  }
}

}  // namespace velmaris
