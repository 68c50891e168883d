/*
 * Loads, draws, encodes and measures 32-bit pixel surfaces. The functions that look at single
 * pixels take each as one Uint32 with alpha in its top byte, which is why decodePng converts
 * whatever it loads. Failure comes back as a null Surface or an empty optional. premultiply and
 * unpremultiply work in place, so the caller must know which form a surface is in.
 */
#include "platform/sdl/sdl_images.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <span>
#include <utility>

#include "engine/pinned.h"

namespace velmaris {
namespace {

constexpr Uint32 kLargestSide = 8192;

// Counts by pitch, not width, so padding at the end of a row would be part of the span.
std::span<Uint32> pixelsOf(const SDL_Surface& surface) {
  return {static_cast<Uint32*>(surface.pixels),
          static_cast<std::size_t>(surface.pitch / 4) * static_cast<std::size_t>(surface.h)};
}

Uint32 bigEndian(std::string_view bytes) {
  Uint32 number = 0;
  // Without the cast, a byte from 0x80 up would be sign-extended where char is signed. The bytes
  // 00 00 03 00 give 768.
  for (const char byte : bytes) number = number << 8U | static_cast<Uint8>(byte);
  return number;
}

SDL_Color toSdl(Colour colour) { return {colour.red, colour.green, colour.blue, colour.alpha}; }

struct FontLibrary : Pinned {
  FontLibrary() { TTF_Init(); }
  ~FontLibrary() { TTF_Quit(); }
};

}  // namespace

std::optional<Size> peekPngSize(const std::filesystem::path& file) {
  std::string head(24, '\0');
  std::string lastChunk(4, '\0');
  std::ifstream stream(file, std::ios::binary);
  stream.read(head.data(), std::ssize(head));
  // A file too short for either read leaves the stream failed, which the one test below catches.
  // The last eight bytes are the final chunk's name and checksum.
  stream.seekg(-8, std::ios::end).read(lastChunk.data(), std::ssize(lastChunk));
  if (!stream || !head.starts_with("\x89PNG") || lastChunk != "IEND") return std::nullopt;
  const Uint32 width = bigEndian(head.substr(16, 4));
  const Uint32 height = bigEndian(head.substr(20, 4));
  if (std::min(width, height) == 0 || std::max(width, height) > kLargestSide) return std::nullopt;
  return Size{static_cast<float>(width), static_cast<float>(height)};
}

Surface decodePng(const std::filesystem::path& file) {
  const Surface decoded(IMG_Load(file.c_str()));
  if (!decoded) return nullptr;
  return Surface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

Surface drawOutlinedText(const std::filesystem::path& font, const std::string& text,
                         const TextStyle& style) {
  // Declared first to be destroyed last: the font must close before the library quits, and before
  // the bytes it reads from are freed.
  const FontLibrary library;
  // Read in one go: opening a font from its file takes hundreds of seeks.
  std::size_t length = 0;
  const Owned<void, SDL_free> bytes(SDL_LoadFile(font.c_str(), &length));
  if (!bytes) return nullptr;
  const Owned<TTF_Font, TTF_CloseFont> face(
      TTF_OpenFontRW(SDL_RWFromConstMem(bytes.get(), static_cast<int>(length)), 1, style.size));
  if (!face) return nullptr;
  const Surface letters(TTF_RenderUTF8_Blended(face.get(), text.c_str(), toSdl(style.colour)));
  TTF_SetFontOutline(face.get(), style.outline);
  Surface whole(TTF_RenderUTF8_Blended(face.get(), text.c_str(), toSdl(style.outlineColour)));
  if (!letters || !whole) return nullptr;
  // The outline widens the text on every side, so with an outline of 3 the letters go at 3, 3.
  SDL_Rect inside{style.outline, style.outline, 0, 0};
  SDL_BlitSurface(letters.get(), nullptr, whole.get(), &inside);
  return whole;
}

std::optional<std::string> pngBytes(SDL_Surface& surface) {
  // Room for pixels that do not compress at all.
  std::string bytes(pixelsOf(surface).size() * 5 + 4096, '\0');
  const Owned<SDL_RWops, SDL_RWclose> stream(
      SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
  // The 0 leaves the stream open after saving, as its position then tells how many bytes were
  // written.
  if (!stream || IMG_SavePNG_RW(&surface, stream.get(), 0) != 0) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
  return bytes;
}

SDL_Rect inkedArea(const SDL_Surface& surface) {
  const auto isInked = [](Uint32 pixel) { return pixel >> 24U != 0; };
  const auto width = static_cast<std::size_t>(surface.pitch / 4);
  SDL_Rect area{};
  for (int y = 0; y < surface.h; ++y) {
    const auto row = pixelsOf(surface).subspan(static_cast<std::size_t>(y) * width, width);
    const auto left = static_cast<int>(std::find_if(row.begin(), row.end(), isInked) - row.begin());
    if (std::cmp_equal(left, width)) continue;
    const auto right =
        static_cast<int>(row.rend() - std::find_if(row.rbegin(), row.rend(), isInked));
    // Adds a pixel on each side: ink in columns 5 to 7 of row 4 has left 5 and right 8, and gives
    // {4, 3, 5, 3}.
    const SDL_Rect line{left - 1, y - 1, right - left + 2, 3};
    SDL_UnionRect(&area, &line, &area);
  }
  // Cuts off the spare pixel where ink touches the surface's edge.
  SDL_IntersectRect(&area, &surface.clip_rect, &area);
  return area;
}

bool isOpaque(const SDL_Surface& surface) {
  return std::ranges::all_of(pixelsOf(surface), [](Uint32 pixel) { return pixel >> 24U == 0xff; });
}

void premultiply(SDL_Surface& surface) {
  SDL_PremultiplyAlpha(surface.w, surface.h, SDL_PIXELFORMAT_ARGB8888, surface.pixels,
                       surface.pitch, SDL_PIXELFORMAT_ARGB8888, surface.pixels, surface.pitch);
}

void unpremultiply(SDL_Surface& surface) {
  for (Uint32& pixel : pixelsOf(surface)) {
    const Uint32 alpha = pixel >> 24U;
    // Clear pixels would divide by zero, and opaque ones are the same in both forms.
    if (alpha == 0 || alpha == 0xff) continue;
    const auto straight = [&](unsigned shift) {
      // Adding half of alpha rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
      // The cap keeps a channel from spilling into its neighbour.
      return std::min(0xffU, ((pixel >> shift & 0xffU) * 0xffU + alpha / 2) / alpha) << shift;
    };
    pixel = alpha << 24U | straight(16) | straight(8) | straight(0);
  }
}

}  // namespace velmaris
