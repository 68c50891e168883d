/*
 * Maps each level index to the function that creates its scene, so a scene is built when its entry
 * is called.
 */
#include "shell/level_table.h"

#include "levels/nailcare/hand_spa_view.h"
#include "levels/nailcare/leg_spa_view.h"
#include "levels/preparation/car_cleaning_view.h"
#include "levels/preparation/decoration_view.h"
#include "levels/preparation/photo_shoot.h"
#include "levels/spa/back_massage_view.h"
#include "levels/spa/spa_view.h"
#include "levels/styling/boy_dress_up.h"
#include "levels/styling/dressup_view.h"
#include "levels/styling/makeup_view.h"

namespace velmaris {

// The order is the index: 0 gives BackMassageView, 9 gives PhotoShoot. A missing entry would leave
// an empty factory at the end instead of a compile error.
const std::array<LevelFactory, kLevelCount> kLevelFactories{
    BackMassageView::createScene, SpaView::createScene,           LegSpaView::createScene,
    HandSpaView::createScene,     MakeupView::createScene,        BoyDressUp::createScene,
    Dressup_View::createScene,    Car_Cleaning_View::createScene, Decoration_view::createScene,
    PhotoShoot::createScene,
};

}  // namespace velmaris
