/*
 * Assembles the face spa and routes its touches. The constructor builds the steps and links those
 * that need each other; a touch then goes to the open popup if there is one, or else to the steps.
 * A new touch is offered to them in the order they were added until one accepts it, and from then
 * on moves and the lift go to the step in the hand.
 */
#include "levels/spa/spa_view.h"

#include "app/state/records.h"
#include "levels/spa/face/cucumbers.h"
#include "levels/spa/face/eye_pads.h"
#include "levels/spa/face/face_cream.h"
#include "levels/spa/face/face_towel.h"
#include "levels/spa/face/fruit_mask.h"
#include "levels/spa/face/magnifier.h"
#include "levels/spa/face/mist_step.h"
#include "levels/spa/face/nose_strip.h"
#include "levels/spa/face/rinse_step.h"
#include "levels/spa/face/spa_popup.h"
#include "levels/spa/face/spread_step.h"
#include "levels/spa/face/tweezers.h"

namespace velmaris {

// Each step is owned through its own pointer, so the returned reference stays valid while the
// vector grows.
template <class Step, class... Arguments>
Step& SpaView::addStep(Arguments&&... arguments) {
  auto step = std::make_unique<Step>(kit_, std::forward<Arguments>(arguments)...);
  Step& added = *step;
  steps_.push_back(std::move(step));
  return added;
}

SpaView::SpaView()
    : Level({.screenName = "SpaView",
             .background = "spa_bg.png",
             .overlayZ = 90,
             .introLock = 3.32F}) {
  SpaFace& face = kit_.face;
  // The towel comes first because the washes and the steamer's callback keep referring to it.
  auto& towel = addStep<FaceTowel>();
  const auto addWash = [&](SpaTool tool, Sprite& mask) -> RinseStep& {
    return addStep<RinseStep>(painting_, towel, tool, mask);
  };

  addStep<SpreadStep>(painting_, SpreadStep::kSoap, face.foam);
  addWash(SpaTool::SoapWash, face.foam);

  // The inner call runs first, so the nose strip exists before the eye pads that take it, and is
  // offered touches before them.
  addStep<EyePads>(addStep<NoseStrip>());
  addStep<SpreadStep>(painting_, SpreadStep::kFaceMask, face.creamMask);
  addWash(SpaTool::MaskWash, face.creamMask);

  addStep<MistStep>(MistStep::kSteamer, [&towel] {
    towel.WaterDropShow();
    towel.bringOn(0);
  });
  addStep<Tweezers>();
  addStep<Magnifier>();

  addStep<FruitMask>(painting_);
  addStep<Cucumbers>();
  addWash(SpaTool::FruitWash, face.fruitMask);

  Sprite& cream = addStep<CreamJar>().cream();
  // The wash is added before the cream that refers to it, and works on the same mask sprite as the
  // face mask's wash.
  addStep<FaceCream>(painting_, cream, addWash(SpaTool::CreamWash, face.creamMask));
  addStep<MistStep>(MistStep::kPowderPuff,
                    [this] { scheduleOnce(kSpaHandOver, [this] { CheckViewComplete(); }); });
}

bool SpaView::onTouchesBegan(const Touch& touch) {
  // Comes before the popup check, so a held lock blocks new touches on a popup too.
  if (lock().isHeld() || kit_.shelf.isSliding() || kit_.clock.isSliding()) return true;
  if (kit_.popup != nullptr) {
    kit_.popup->press(touch);
  } else if (!records().isPlayAreaPopupOpen && kit_.carryState == CarryState::Idle) {
    for (const auto& step : steps_) {
      if (step->pick(touch)) break;
    }
  }
  return true;
}

void SpaView::onTouchesMoved(const Touch& touch) {
  if (kit_.popup != nullptr) {
    kit_.popup->drag(touch);
  } else if (kit_.carryState == CarryState::Carrying) {
    // take() sets the current tool together with the Carrying state, so the pointer is valid here.
    kit_.currentTool->move(touch);
  }
}

void SpaView::onTouchesEnded(const Touch& /*touch*/) {
  if (kit_.popup != nullptr) {
    kit_.popup->lift();
  } else if (kit_.carryState == CarryState::Carrying) {
    kit_.currentTool->release();
  }
}

}  // namespace velmaris
