/*
 * Runs a popup in which one flower is picked in each of three categories, six variants to a
 * category on two pages. A tap on a tab or an arrow redraws the thumbnails, and a tap on a
 * thumbnail records the variant and shows it in the category's preview. The visible previews
 * double as the tally of what has been chosen. The venue itself changes only after the popup has
 * shrunk away.
 */
#include "levels/preparation/venue/flower_popup.h"

#include <algorithm>
#include <array>

#include "engine/text.h"
#include "shell/feedback.h"

namespace velmaris {
namespace {

// The number is the key into categories_ and the records, and also part of the picture names.
struct CategoryPlaces {
  int number;
  Vec2 tab;
  Vec2 preview;
};

constexpr std::array<CategoryPlaces, VenueLayout::kFlowerCategories> kCategories{{
    {1, {228, 195}, {378, 694}},
    {2, {389, 196}, {371, 627}},
    {3, {539, 194}, {396, 661}},
}};
constexpr int kVariants = 6;
constexpr int kPerPage = 3;
// The third of a page stands to the left of the other two.
constexpr std::array<Vec2, kPerPage> kItems{{{377, 336}, {527, 336}, {227, 336}}};
constexpr float kBadgeDrop = 20;
constexpr float kPagingLock = 1.7F;

// Variants count from 1, pages and places from 0: variant 4 is on page 1 at place 0, and variant 3
// on page 0 at place 2.
constexpr int pageOf(int variant) { return (variant - 1) / kPerPage; }
constexpr std::size_t placeOf(int variant) {
  return static_cast<std::size_t>((variant - 1) % kPerPage);
}
// The free ones are the middle and left thumbnails of the first page.
constexpr bool isFree(int variant) { return variant == 1 || variant == 3; }

PageArrows addArrows(Node& popup) {
  Sprite& next = addSprite(popup, "decor_popup_prev_btn.png", {.at = {618, 341}, .z = 6});
  Sprite& previous = addSprite(popup, "decor_popup_prev_btn.png", {.at = {150, 336}, .z = 6});
  // Both arrows use the same picture, so one has to be mirrored.
  previous.setFlippedX(true);
  return {previous, next, kVariants / kPerPage};
}

}  // namespace

FlowerPopup::FlowerPopup(Level& level, RewardedUnlock& unlock, const VenueLayout& venue)
    : level_(level),
      unlock_(unlock),
      venue_(venue),
      dimmer_(level),
      popup_(addLayer(level, {.z = 50, .scale = 0})),
      arrows_(addArrows(popup_)),
      close_(addSprite(popup_, "cv_close_btn.png", {.at = {633, 933}, .z = 1})),
      pickSparkle_(addParticles(level, "1successSparkle_small.plist", {.z = 200})) {
  // The sparkles hang on the level, not the popup, because they play after the popup has shrunk to
  // nothing.
  for (const VenueLayout::Corner& corner : VenueLayout::kCorners) {
    standSparkles_.push_back(&addParticles(level, "wireSuccessParticles.plist",
                                           {.at = corner.stand + Vec2{0, 50}, .z = 200}));
  }
  crate_flower_popup();
}

void FlowerPopup::crate_flower_popup() {
  addSprite(popup_, "decor_popup.png", {.at = {384, 532}});
  addSprite(popup_, "decor_popup_sub_panel.png", {.at = {386, 341}});
  for (const auto& [number, tab, preview] : kCategories) {
    // This creates the entries that the later at() calls depend on. areAllChosen() needs them too,
    // as it would be true for an empty map.
    FlowerCategory& category = categories_[number];
    category.tab = &addSprite(popup_, numbered("decor_popup_tool_%d.png", number), {.at = tab});
    category.preview = &popup_.add<Sprite>({.at = preview, .hidden = true});
    for (int variant = 1; variant <= kVariants; ++variant) {
      Sprite& thumbnail =
          addSprite(popup_, numbered("decor_popup_panle_flower_%d_%d.png", number, variant),
                    {.at = kItems.at(placeOf(variant))});
      // Scale 0 keeps a thumbnail off the page. At the start only variants 1 to 3 of the current
      // category are full size.
      if (number != current_ || pageOf(variant) != 0) thumbnail.setScale(0);
      // The key is numbered by category alone, so variants 2, 4, 5 and 6 of a category share it.
      if (!isFree(variant)) unlock_.lock(thumbnail, {"FlowerDeCorationKey%d", number}, kBadgeDrop);
      category.items.push_back({variant, &thumbnail});
    }
  }
}

// open_ is set before the bounce, so that the level already sends touches here while the popup is
// on its way.
void FlowerPopup::openFrom(Sprite& tool) {
  open_ = records().isPlayAreaPopupOpen = true;
  level_.lock().hold(1);
  tool.run(sequence(PressBounce(), call([this] { open_flower_popup(); })));
}

void FlowerPopup::open_flower_popup() {
  dimmer_.darken();
  popup_.run(growPopup());
}

// open_ stays true until the shrinking ends. Flowers are placed on every close with all three
// chosen, so a changed pick reaches the venue on the next close.
void FlowerPopup::close_flower_popup() {
  const auto shrunk = [this] {
    open_ = records().isPlayAreaPopupOpen = false;
    if (areAllChosen()) placeFlowers();
  };
  dimmer_.clear();
  popup_.run(sequence(shrinkPopup(), call(shrunk)));
}

void FlowerPopup::serve(const Touch& touch) {
  if (close_.isUnder(touch)) return pressClose();
  if (arrows_.turn(touch)) return SideNextPrev();
  for (const auto& [number, category] : categories_) {
    if (number != current_ && category.tab->isUnder(touch)) return selectCategory(number);
  }
  for (const Item& item : categories_.at(current_).items) {
    const bool isNew = records().which_flower[current_] != item.variant;
    if (isNew && item.thumbnail->isUnder(touch)) return pick(item);
  }
}

void FlowerPopup::pressClose() {
  level_.lock().hold(1.4F);
  playSound("other_button.mp3");
  close_.run(sequence(scaleTo(0.1F, 1.1F), scaleTo(0.1F, 1)));
  // The wait lets the button finish its 0.2 s bounce before the popup starts to shrink.
  popup_.scheduleOnce(0.3F, [this] { close_flower_popup(); });
}

void FlowerPopup::selectCategory(int number) {
  playSound("TapButton63.mp3");
  // Must be set before HideSideItems(), which redraws the items of current_.
  current_ = number;
  for (const auto& [other, category] : categories_) category.tab->stopActions();
  categories_.at(current_).tab->run(bounceAndWobble(0.15F));
  HideSideItems();
}

// Goes back to the first page, so a new category doesn't open on the page the last one was left
// on.
void FlowerPopup::HideSideItems() {
  arrows_.setPage(0);
  SideNextPrev();
}

void FlowerPopup::SideNextPrev() {
  level_.lock().hold(kPagingLock);
  // Clears all categories, not just the current one, because after a tab change the thumbnails on
  // show belong to the previous one.
  for (const auto& [number, category] : categories_) {
    for (const Item& item : category.items) item.thumbnail->setScale(0);
  }
  ShowSideItems(categories_.at(current_).items);
}

void FlowerPopup::ShowSideItems(const std::vector<Item>& items) const {
  for (const auto& [variant, thumbnail] : items) {
    if (pageOf(variant) != arrows_.page()) continue;
    // The value follows the place on the page, so variants 4, 5 and 6 get 0.1, 0.2 and 0.3, just
    // as 1, 2 and 3 do.
    thumbnail->run(popIn(0.1F * static_cast<float>(placeOf(variant) + 1)));
  }
}

void FlowerPopup::pick(const Item& item) {
  // An intercepted tap ends here, with nothing recorded or shown.
  if (unlock_.intercept(*item.thumbnail)) return;
  const FlowerCategory& category = categories_.at(current_);
  for (const Item& other : category.items) other.thumbnail->stopActions();
  item.thumbnail->run(bounceAndWobble(0.15F));
  records().which_flower[current_] = item.variant;
  playSound("TapButton63.mp3");
  level_.lock().hold(0.4F);

  category.preview->setPicture(VenueLayout::flowerPicture(current_, item.variant));
  category.preview->show();
  playSound("particlesDornel1.mp3");
  pickSparkle_.restartAt(category.preview->position());
  level_.praise();
  // Asked after show(), so that this pick counts towards the three.
  if (areAllChosen()) close_.setPicture("cv_done_button.png");
}

// Goes by the previews and not by the records, so choices recorded in an earlier visit don't
// count.
bool FlowerPopup::areAllChosen() const {
  return std::ranges::all_of(categories_,
                             [](const auto& entry) { return entry.second.preview->isVisible(); });
}

void FlowerPopup::placeFlowers() {
  venue_.showChosenFlowers();
  for (Particles* sparkle : standSparkles_) sparkle->restart();
  placed_ = true;
  level_.praise();
  playSound("PARTICLE1.mp3");
}

}  // namespace velmaris
