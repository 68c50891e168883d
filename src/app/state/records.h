#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/geometry.h"

namespace velmaris {

// The player's choices of one family, by slot: an item number from 1, or 0 for none.
template <class Slot, std::size_t Count>
class Choices {
 public:
  int& operator[](Slot slot) { return items_.at(static_cast<std::size_t>(slot)); }
  int operator[](Slot slot) const { return items_.at(static_cast<std::size_t>(slot)); }

 private:
  std::array<int, Count> items_{};
};

// Numbered as the makeup level numbers the tools that apply them.
enum class MakeupSlot {
  Hair = 1,
  EyeLens = 2,
  Eyeshadow = 5,
  Eyelash = 9,
  Blush = 12,
  Lipstick = 16,
  Necklace = 17,
  Earring = 18,
  Crown = 19,
};

enum class BrideItemCategory { Hair = 1, Dress, Earring, Necklace, Bracelet, Crown, Flower, Shoes };

// Numbered as the decoration level numbers its tools.
enum class VenueSlot { Gate = 2, Carpet, Pillars };

inline constexpr int kLevelCount = 10;
inline constexpr Vec2 kTiaraHome{406, 922};
inline constexpr Vec2 kMapStart{0, -10};

// All that outlives a scene. None of it outlives the process.
struct Records {
  // Finding the way
  int WhichLevel = 1;
  Vec2 layer_move_pos = kMapStart;   // where the map stood when a level was last chosen on it
  std::string exitName;              // the event that the overlay's home button logs
  std::string nextName;              // its twin for the next button, which logs nothing
  int LevelRateCount = 0;            // completions since the map last asked for a rating
  bool isLevelPopup = false;         // the map's first-visit popup has been answered yes
  bool isLoading = false;            // the screen between two levels is up
  bool RateUsManage = false;         // this is not the first launch
  bool isPlayAreaPopupOpen = false;  // something modal is open, and the overlay keeps still
  bool open_check = false;           // the exit popup is open

  // Sound
  bool isFirstTime = false;  // the music has been started
  bool isBG_Sound = true;    // the overlay's switch
  bool isMusicOn = true;     // this and the next three are read from the preferences at start-up
  bool isSoundOn = true;
  float MusicSound = 0.2F;
  float SFXSound = 0.5F;

  // Ads
  bool LockManage = false;  // a rewarded video has loaded, so items may be locked
  float Device_Resosultion_Height = 0;
  bool isAdmobEnable = false;
  std::int64_t nextAdmobSeconds = 0;  // the ad-free timer's length and end, in milliseconds
  std::int64_t nextAdmobTime = 0;

  // The wedding
  Choices<MakeupSlot, 30> WhichMakeupApplyItem;
  Choices<BrideItemCategory, 30> DressupItemApply;
  int WhichBoyDress = 0;
  Choices<VenueSlot, 20> which_sub_item;
  Choices<int, 10> which_flower;  // by flower category, 1 to 3
  Vec2 TiaraPosition = kTiaraHome;
  float TiaraScale = 1;
  float TiaraRotation = 0;

  void resetTiara() {
    TiaraPosition = kTiaraHome;
    TiaraScale = 1;
    TiaraRotation = 0;
  }
};

Records& records();

}  // namespace velmaris
