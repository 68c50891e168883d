/*
 * Draws one leg as a stack of four sprites and shows its condition by opacity, picture and
 * visibility alone. layOut resets the stack for either leg and so comes first; showFinished then
 * overrides that reset for a leg that is already done.
 */
#include "levels/nailcare/leg/leg_figure.h"

#include "engine/actions.h"
#include "engine/text.h"

namespace velmaris {
namespace {
constexpr int kUnpainted = 0;
}  // namespace

LegFigure::LegFigure(Node& character)
    : leg_(addSprite(character, "Legv_Leg.png")),
      nails_(character.add<Sprite>({})),
      dirt_(addSprite(character, "Legv_DirtLeg.png")),
      anklet_(addSprite(character, "Legv_payal.png")) {}

void LegFigure::layOut(const LegLayout& layout) const {
  const auto put = [&layout](Sprite& part, Vec2 position) {
    part.stopActions();  // a fade that began on the other leg
    part.setFlippedX(layout.mirrored);
    part.setPosition(position);
  };
  put(leg_, layout.leg);
  put(nails_, layout.nailOverlay);
  put(dirt_, layout.dirt);
  put(anklet_, layout.anklet);
  paintNails(kUnpainted);
  // The unpainted picture is already in place at zero opacity, so brightenNails fades in bare
  // nails, not the colour of the other leg.
  nails_.setOpacity(0);
  dirt_.setOpacity(kOpaque);
  anklet_.hide();
}

void LegFigure::showFinished(int colour) const {
  paintNails(colour);
  nails_.setOpacity(kOpaque);
  dirt_.setOpacity(0);
  wearAnklet();
}

void LegFigure::fadeDirt() const { dirt_.run(fadeOut(0.5F)); }

void LegFigure::brightenNails(float seconds) const { nails_.run(fadeIn(seconds)); }

void LegFigure::paintNails(int colour) const {
  nails_.setPicture(numbered("Legv_NailColor%d.png", colour));
}

}  // namespace velmaris
