/*
 * Runs the level as a switch between two trays, with mode_ deciding which one is offered a touch.
 * Choosing a category sends the first tray out and brings the item tray in from a callback, and
 * the done button does the reverse. Picks go on to the wardrobe, whose count of categories tried
 * is what ends the level.
 */
#include "levels/styling/dressup_view.h"

#include "engine/particles.h"

namespace velmaris {

Dressup_View::Dressup_View()
    : Level({.screenName = "GirlDressUp",
             .background = "dv_bg.png",
             .overlayZ = 20,
             .introLock = 2.8F}),
      bride_(add<BrideFigure>({.at = {0, -30}, .z = 5})),
      crownPad_(*this, bride_.part(BrideItemCategory::Crown),
                {.waiting = {4900, -50}, .inPlace = {-100, -50}, .moveStep = 1}) {
  addParticles(*this, "fullscreen.plist", {.at = kWindowCentre}).restart();
  schedule(1, [this] { ViewComplete(); });
}

bool Dressup_View::onTouchesBegan(const Touch& touch) {
  // A touch during the lock is swallowed, so no tray sees it while the two change places.
  if (lock().isHeld()) return true;
  if (mode_ == Mode::Items) {
    serveItems(touch);
  } else if (const auto category = categories_.serve(touch)) {
    openItems(*category);
  }
  return true;
}

void Dressup_View::openItems(BrideItemCategory category) {
  mode_ = Mode::Items;
  lock().hold(2.2F);
  categories_.leave(call([this, category] { items_.ShowSidePanelItem(category); }));
}

void Dressup_View::serveItems(const Touch& touch) {
  if (items_.pressDone(touch)) {
    closeItems();
  } else if (const auto item = items_.serve(touch)) {
    wardrobe_.ApplyCharacterItem(items_.category(), *item);
    // The pad comes in even when the pick has just taken the crown off.
    if (items_.category() == BrideItemCategory::Crown) crownPad_.slideIn();
  } else if (crownPad_.serve(touch)) {
    recordCrown();
  }
}

void Dressup_View::closeItems() {
  lock().hold(1.5F);
  // The mode changes back only in the inner callback, once comeBack gets to it.
  items_.leave(call([this] { categories_.comeBack(call([this] { mode_ = Mode::Categories; })); }));
  crownPad_.slideOut();
}

void Dressup_View::recordCrown() const {
  const Sprite& crown = bride_.part(BrideItemCategory::Crown);
  records().TiaraPosition = crown.position();
  records().TiaraRotation = crown.rotation();
  records().TiaraScale = crown.scale().x;
}

void Dressup_View::ViewComplete() {
  if (wardrobe_.categoriesTried() == kBrideCategories) complete();
}

}  // namespace velmaris
