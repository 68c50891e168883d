/*
 * Reads a PNG into one flat array of RGBA pixels and looks them up by points whose y runs upwards.
 * A shot of the running game takes the same path, by way of a file in a temporary folder.
 */
#include "player/snapshot.h"

#include <algorithm>
#include <cstdlib>

#include "platform/sdl/sdl_images.h"
#include "player/player.h"

namespace velmaris {

Snapshot::Snapshot(const std::filesystem::path& file) {
  const Surface surface = decodePng(file);
  if (!surface) throw Stuck(file.string() + " is not a picture");
  size_ = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
  pixels_.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
  // The target's pitch is four bytes a pixel, so the rows end up without padding whatever the
  // surface's own pitch is.
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                    surface->pitch, SDL_PIXELFORMAT_RGBA32, pixels_.data(), surface->w * 4);
}

Snapshot Snapshot::of(Player& player) {
  const TemporaryFolder folder;
  if (!player.game().shot(folder.path() / "shot.png")) throw Stuck("cannot take a shot");
  return Snapshot(folder.path() / "shot.png");
}

Colour Snapshot::at(Vec2 point) const {
  // The array begins with the top row, so y is turned over: in a picture 960 high, y 0 is row 959.
  const auto row = static_cast<std::size_t>(size_.height) - 1 - static_cast<std::size_t>(point.y);
  return pixels_.at(row * static_cast<std::size_t>(size_.width) +
                    static_cast<std::size_t>(point.x));
}

int difference(Colour a, Colour b) {
  return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue),
                   std::abs(a.alpha - b.alpha)});
}

}  // namespace velmaris
