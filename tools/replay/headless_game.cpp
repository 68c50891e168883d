/*
 * Runs the whole game offscreen and steps it frame by frame on a virtual clock. Everything that
 * lives from start-up to exit sits in `Launch`, whose recorders write to one trace, so `relaunch`
 * only has to replace that object. Touches, the back key and `wait` all go through `frame`, which
 * ticks the clock, updates the host and steps the director. Pictures and sprite lists are read
 * from the director's current scene.
 */
#include "replay/headless_game.h"

#include <cmath>
#include <fstream>

#include "app/game_application.h"
#include "engine/draw_order.h"
#include "engine/sprite.h"
#include "platform/desktop/desktop_host.h"
#include "platform/sdl/sdl_graphics.h"
#include "platform/sdl/sdl_platform.h"
#include "replay/recorders.h"

namespace velmaris {

const SdlWindow& offscreenWindow() {
  // Built on first use and kept for the whole process, so relaunching does not open another
  // window.
  static const SdlWindow window(SdlWindow::Mode::Offscreen);
  return window;
}

// One run of the game, from its start-up to its exit.
class HeadlessGame::Launch {
 public:
  explicit Launch(const Options& options)
      : assets(assetFolders(options.assets),
               [this](const std::string& name) {
                 device.record({"missing", name});
                 complainOfAsset(name);
               }),
        storage(options.data),
        host({options.data, options.data / "gallery", options.demoAds}),
        game({assets, *graphics, audio, storage, device}, java, analytics, options.seed) {
    game.start();
  }

  // Members are built in this order, whatever the initialiser list says, and destroyed in reverse.
  // The device comes first because the asset callback and the recorders write to it; the game
  // comes last, so it goes before all that it uses.
  RecordingDevice device;
  Assets assets;
  std::unique_ptr<Graphics> graphics = makeSdlGraphics(offscreenWindow(), assets);
  RecordingAudio audio{device, assets};
  Storage storage;
  DesktopHost host;
  RecordingJava java{device, host};
  RecordingAnalytics analytics{device};
  GameApplication game;
};

HeadlessGame::HeadlessGame(Options options)
    : options_(std::move(options)), runFrame_([] { director().step(); }) {
  // The path is stored in the options, so a relaunch finds the same folder.
  if (options_.data.empty()) options_.data = temporary_.emplace().path();
  relaunch();
}

// Defined here, where `Launch` is complete, as `unique_ptr` needs to delete it.
HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::relaunch() {
  // The old game must be gone before the new one starts; assigning alone would build the second
  // while the first still lives.
  launch_.reset();
  launch_ = std::make_unique<Launch>(options_);
}

void HeadlessGame::frame() {
  // Time passes even after the game has ended, but nothing else runs.
  launch_->device.tick();
  if (hasEnded()) return;
  launch_->host.update();
  runFrame_();
}

void HeadlessGame::wait(double seconds) {
  // Rounded to whole frames: 0.7 seconds is 42 frames, and 0.005 seconds is none.
  for (auto frames = std::llround(seconds * kFramesPerSecond); frames > 0; --frames) frame();
}

// A game in the background is not on the screen, so nothing reaches it.
void HeadlessGame::touch(TouchPhase phase, Vec2 point) {
  if (director().isAnimating()) director().input().touch(phase, point);
  frame();
}

void HeadlessGame::back() {
  if (director().isAnimating()) director().input().releaseKey(Key::Back);
  frame();
}

void HeadlessGame::background() { launch_->game.enterBackground(); }

void HeadlessGame::foreground() { launch_->game.enterForeground(); }

bool HeadlessGame::shot(const std::filesystem::path& file) {
  Graphics& graphics = *launch_->graphics;
  const std::unique_ptr<Texture> canvas = graphics.createCanvas(kWindow);
  if (!canvas) return false;
  graphics.setTarget(canvas.get());
  director().draw();
  // Puts drawing back on the window before the canvas is destroyed.
  graphics.setTarget(nullptr);
  const std::optional<std::string> png = graphics.encodePng(*canvas);
  // Flushing first makes a failed write show in `good`.
  return png && (std::ofstream(file, std::ios::binary) << *png << std::flush).good();
}

std::vector<SeenSprite> HeadlessGame::dump() const {
  std::vector<SeenSprite> seen;
  for (const PlacedNode& placed : drawOrder(*director().scene())) {
    const auto* sprite = dynamic_cast<const Sprite*>(placed.node);
    if (sprite == nullptr || sprite->picture().empty()) continue;
    const Rect box = placed.toTarget.bounds({{}, sprite->size()});
    if (box.hasArea() && box.meets({{}, kWindow})) {
      seen.push_back({sprite->picture(), box, sprite->opacity()});
    }
  }
  return seen;
}

const std::vector<TraceLine>& HeadlessGame::trace() const { return launch_->device.trace(); }

void HeadlessGame::dropTrace() { launch_->device.dropTrace(); }

const std::string& HeadlessGame::screen() const { return launch_->analytics.screen(); }

double HeadlessGame::time() const { return launch_->device.steadySeconds(); }

bool HeadlessGame::hasEnded() const { return director().hasEnded(); }

const RecordingAudio& HeadlessGame::audio() const { return launch_->audio; }

// The answer belongs to the current launch, so `relaunch` forgets it.
void HeadlessGame::answer(const std::string& method, const std::string& text) {
  launch_->java.answer(method, text);
}

}  // namespace velmaris
