/*
 * Builds the bride's face from separate sprites and keeps them in step with the records. The
 * constructor and putOn() read the recorded items, takeOff() writes them, and wear() changes only
 * the picture. Lips and lashes have two sprites each, an old look and a new one, so that one can
 * fade into the other; part() gives the new one.
 */
#include "levels/styling/makeup/makeup_bride.h"

#include <algorithm>
#include <map>

#include "engine/text.h"

namespace velmaris {
namespace {

using enum MakeupSlot;

constexpr Vec2 kCrownHome{375, 770};

// For these, 0 does not mean bare: item 1 takes its place.
bool isAlwaysWorn(MakeupSlot slot) { return slot == Hair || slot == EyeLens || slot == Eyelash; }

Layer& addBareBride(Node& level) {
  Layer& layer = addLayer(level);
  addSprite(layer, "makeup_char.png", {.at = {384, 215}, .z = 1});
  addSprite(layer, "makeup_charchuni.png", {.at = {373, 400}});
  addSprite(layer, "makeup_char_eyepart.png", {.at = {384, 580}});
  return layer;
}

// Every part gets a sprite, even with nothing recorded. An item of 0 still loads picture 1, but
// hidden, unless the slot is always worn.
Sprite& addRecorded(Node& layer, MakeupSlot slot, Vec2 at, int z) {
  const int item = records().WhichMakeupApplyItem[slot];
  return addSprite(layer, MakeupBride::pictureOf(slot, std::max(item, 1)),
                   {.at = at, .z = z, .hidden = item < 1 && !isAlwaysWorn(slot)});
}

}  // namespace

// The layer is declared first in the class because all the sprites are added to it. The lashes on
// record go to the old sprite and the new one starts clear, while for the lips the record goes to
// the new sprite.
MakeupBride::MakeupBride(Node& level)
    : layer(addBareBride(level)),
      lenses(addRecorded(layer, EyeLens, {387, 579}, 0)),
      baseLips(addSprite(layer, pictureOf(Lipstick, 1), {.at = {384, 410}, .z = 1})),
      newLips(addRecorded(layer, Lipstick, {384, 410}, 1)),
      hair(addRecorded(layer, Hair, {382, 645}, 5)),
      crown(addRecorded(layer, Crown, kCrownHome, 5)),
      baseLashes(addRecorded(layer, Eyelash, {384, 594}, 3)),
      newLashes(addSprite(layer, pictureOf(Eyelash, 1), {.at = {384, 594}, .z = 3, .opacity = 0})),
      eyeArea(addSprite(layer, "makeup_chareyevisit.png", {.at = {380, 590}, .z = 1})),
      eyeshadow(addRecorded(layer, Eyeshadow, {384, 605}, 1)),
      blush(addRecorded(layer, Blush, {384, 440}, 1)),
      earrings(addRecorded(layer, Earring, {387, 400}, 6)),
      necklace(addRecorded(layer, Necklace, {384, 72}, 1)) {}

// A slot that is not in the table makes at() throw, so a new slot needs its line here and in
// part().
std::string MakeupBride::pictureOf(MakeupSlot slot, int item) {
  static const std::map<MakeupSlot, const char*> kPictures{
      {Hair, "makeup_applyhair_%d.png"},           {EyeLens, "makeup_applyeyeball_%d.png"},
      {Eyeshadow, "makeup_applyeyeshadow_%d.png"}, {Eyelash, "makeup_applyeyelash_%d.png"},
      {Blush, "makeup_applyblush_%d.png"},         {Lipstick, "makeup_applylips_%d.png"},
      {Necklace, "makeup_apply_necklace_%d.png"},  {Earring, "makeup_apply_earring_%d.png"},
      {Crown, "makeup_applycrown_%d.png"}};
  return numbered(kPictures.at(slot), item);
}

Sprite& MakeupBride::part(MakeupSlot slot) const {
  const std::map<MakeupSlot, Sprite*> parts{
      {Hair, &hair},         {EyeLens, &lenses},   {Eyeshadow, &eyeshadow},
      {Eyelash, &newLashes}, {Blush, &blush},      {Lipstick, &newLips},
      {Necklace, &necklace}, {Earring, &earrings}, {Crown, &crown}};
  return *parts.at(slot);
}

// Takes the number as it is, without the floor of 1 used at the start, so an item must be recorded
// first.
void MakeupBride::putOn(MakeupSlot slot) const {
  wear(slot, pictureOf(slot, records().WhichMakeupApplyItem[slot]));
}

void MakeupBride::wear(MakeupSlot slot, const std::string& picture) const {
  Sprite& worn = part(slot);
  worn.setPicture(picture);
  worn.setOpacity(kOpaque);  // an eraser may have left the item before it half rubbed out
  worn.show();
}

void MakeupBride::takeOff(MakeupSlot slot) const {
  // Written before anything is shown, because putOn() below reads it back.
  records().WhichMakeupApplyItem[slot] = isAlwaysWorn(slot) ? 1 : 0;
  // putOn() would fill the new sprite, which has to stay clear for the next brushing, so the first
  // lashes go on the old one.
  if (slot == Eyelash) {
    newLashes.setOpacity(0);
    baseLashes.setPicture(pictureOf(Eyelash, 1));
    baseLashes.setOpacity(kOpaque);
  } else if (isAlwaysWorn(slot)) {
    putOn(slot);
  } else {
    // The part may be half erased, and would come back faint if it were only hidden.
    part(slot).setOpacity(kOpaque);
    part(slot).hide();
  }
}

// Undoes any move, resize or turn of the crown on screen; the records are left as they are.
void MakeupBride::straightenCrown() const {
  crown.setPosition(kCrownHome);
  crown.setScale(1);
  crown.setRotation(0);
}

}  // namespace velmaris
