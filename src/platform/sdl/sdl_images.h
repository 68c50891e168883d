#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/graphics.h"
#include "platform/sdl/sdl_handle.h"

namespace velmaris {

// Pixels in memory, always in SDL_PIXELFORMAT_ARGB8888. Null where they could not be made.
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Reads only the two ends of the file; nothing unless they are those of a whole PNG.
std::optional<Size> peekPngSize(const std::filesystem::path& file);
Surface decodePng(const std::filesystem::path& file);
Surface drawOutlinedText(const std::filesystem::path& font, const std::string& text,
                         const TextStyle& style);
std::optional<std::string> pngBytes(SDL_Surface& surface);

// The box around all that is not clear, with a clear pixel to spare for filtering where there is
// one.
[[nodiscard]] SDL_Rect inkedArea(const SDL_Surface& surface);
[[nodiscard]] bool isOpaque(const SDL_Surface& surface);
void premultiply(SDL_Surface& surface);
void unpremultiply(SDL_Surface& surface);

}  // namespace velmaris
