/*
 * Supplies the motions of thumbnails and the pair of arrows that pages them. setPage() changes the
 * page and the arrows' opacity together, and turn() relies on that opacity to stay within the
 * pages.
 */
#include "levels/common/thumbnail_pages.h"

#include "engine/audio.h"
#include "levels/common/conventions.h"
#include "shell/feedback.h"

namespace velmaris {

Action popIn(float afterSeconds) {
  return sequence(delay(afterSeconds),
                  together(sound("Tool Entry & Exit 1.mp3"), easeBackOut(scaleTo(0.5F, 1))));
}

Action bounceAndWobble(float secondsEachWay) {
  // This never finishes by itself; whoever runs it has to stop it to bring the thumbnail to rest.
  return sequence(PressBounce(secondsEachWay), forever(rotateTo(1, -1), rotateTo(1, 1)));
}

PageArrows::PageArrows(Sprite& previous, Sprite& next, int pages, const char* click)
    : previous_(previous), next_(next), pages_(pages), click_(click) {
  setPage(0);
}

void PageArrows::setPage(int page) {
  page_ = page;
  setUsable(previous_, page > 0);
  // With 3 pages, page 0 greys the previous arrow and page 2 the next; a single page greys both.
  setUsable(next_, page < pages_ - 1);
}

bool PageArrows::turn(const Touch& touch) {
  for (Sprite* arrow : {&next_, &previous_}) {
    // An arrow that is still bouncing is skipped, so quick taps on it do not turn several pages.
    if (!isUsable(*arrow) || arrow->isBusy() || !arrow->isUnder(touch)) continue;
    playSound(click_);
    arrow->run(PressBounce(0.15F));
    setPage(page_ + (arrow == &next_ ? 1 : -1));
    return true;
  }
  return false;
}

PageArrows addTrayArrows(Node& tray, Vec2 previous, Vec2 next, int pages, int z) {
  constexpr const char* kDownArrow = "boydressup_panelnextprev.png";
  Sprite& up = addSprite(tray, kDownArrow, {.at = previous, .z = z});
  up.setFlippedY(true);
  return {up, addSprite(tray, kDownArrow, {.at = next, .z = z}), pages};
}

}  // namespace velmaris
