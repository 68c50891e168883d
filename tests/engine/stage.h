/*
 * Assembles a whole engine for tests, drawing to an offscreen window, with audio and device
 * replaced by recorders. Nothing advances by itself: a test steps frames, and each touch runs one
 * frame to be delivered. Pictures are made on demand in a temporary folder, and the names of
 * assets that fail to load gather in a list.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/actions.h"
#include "engine/assets.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "engine/storage.h"
#include "platform/sdl/sdl_graphics.h"
#include "platform/sdl/sdl_images.h"
#include "replay/recorders.h"

namespace velmaris {

// The engine with an empty scene, and a folder that is both its assets and its storage.
class Stage : public testing::Test {
 protected:
  Stage() { engine.runScene(std::make_unique<Scene>); }

  Scene& scene() const { return *engine.scene(); }

  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      device.tick();
      engine.step();
    }
  }
  // To queue several touches for a single frame, call the input directly and step afterwards.
  void touch(TouchPhase phase, Vec2 point) {
    engine.input().touch(phase, point);
    frames(1);
  }
  void tap(Vec2 point) {
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
  }

  // A picture whose left half has one colour and whose right half has another.
  std::string picture(const std::string& name, int width, int height, Colour left = {},
                      std::optional<Colour> right = {}) const {
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    const auto fill = [&](const SDL_Rect& area, Colour c) {
      SDL_FillRect(surface.get(), &area,
                   SDL_MapRGBA(surface->format, c.red, c.green, c.blue, c.alpha));
    };
    fill({0, 0, width, height}, left);
    // The area reaches past the right edge, since its width is not halved; SDL clips the fill to
    // the surface.
    if (right) fill({width / 2, 0, width, height}, *right);
    write(name, pngBytes(*surface).value_or(""));
    return name;
  }
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder.path() / name, std::ios::binary) << bytes;
  }

  // The order of these members matters. Each is built from ones above it, so the folder must come
  // first and the engine last, and destruction runs the other way round.
  TemporaryFolder folder;
  std::vector<std::string> complaints;
  Assets assets{{folder.path()}, [this](const std::string& name) { complaints.push_back(name); }};
  RecordingDevice device;
  std::unique_ptr<Graphics> graphics = makeSdlGraphics(offscreenWindow(), assets);
  RecordingAudio audio{device, assets};
  Storage storage{folder.path()};
  Director engine{{assets, *graphics, audio, storage, device}, 1};
};

}  // namespace velmaris
