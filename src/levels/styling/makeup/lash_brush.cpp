/*
 * Cross-fades two sprites of the lashes while the brush is dragged over them. load() starts with
 * the old ones full and the new ones clear, and each move that touches them shifts both by one
 * step.
 */
#include "levels/styling/makeup/lash_brush.h"

namespace velmaris {
namespace {
constexpr Vec2 kFromFinger{-20, 80};
constexpr Vec2 kBristles{-20, 80};  // from the middle of the brush
constexpr int kBrushedOn = 100;     // the opacity from which the lashes jump to full
}  // namespace

LashBrush::LashBrush(MakeupKit& kit)
    : MakeupBrush(kit, "makeup_eyelash_panel_use.png", 15, kFromFinger) {}

void LashBrush::load() const {
  const MakeupBride& bride = kit().bride;
  bride.putOn(MakeupSlot::Eyelash);
  bride.newLashes.setOpacity(0);
  bride.baseLashes.setOpacity(kOpaque);
  bringIn();
}

void LashBrush::IncreaseOpacity() const {
  Sprite& fresh = kit().bride.newLashes;
  Sprite& old = kit().bride.baseLashes;
  const Rect bristles{sprite().position() + kBristles, kMakeupTip};
  // Finished lashes are above the limit, so more brushing does nothing.
  if (!bristles.meets(fresh.box()) || fresh.opacity() > kBrushedOn) return;
  fresh.setOpacity(fresh.opacity() + 1);
  old.setOpacity(old.opacity() - 1);
  if (fresh.opacity() < kBrushedOn) return;

  fresh.setOpacity(kOpaque);
  old.setOpacity(0);
  // The old sprite takes over the new look, so the next load() fades from what she wears now.
  old.setPicture(fresh.picture());
  kit().hand.release();
  kit().cheerAt(fresh.position());
}

}  // namespace velmaris
