#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/geometry.h"
#include "engine/pinned.h"

namespace velmaris {

struct Colour {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;
  std::uint8_t alpha = 255;

  friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour kClear{0, 0, 0, 0};

enum class Blend {
  Over,
  Add,
  Erase,  // takes the target away where the source is opaque
};

struct Quad {
  std::array<Vec2, 4> corners;  // anticlockwise from the picture's lower left
  Rect part{{0, 0}, {1, 1}};    // of the picture, in fractions, y up
  Colour tint;

  static Quad of(Rect box, const Transform& transform) {
    return {.corners = {transform.apply(box.origin), transform.apply({box.right(), box.bottom()}),
                        transform.apply({box.right(), box.top()}),
                        transform.apply({box.left(), box.top()})},
            .tint = {}};
  }
};

struct TextStyle {
  std::string font;
  int size = 0;
  Colour colour;
  Colour outlineColour;
  int outline = 0;
};

class Texture : Pinned {
 public:
  virtual ~Texture() = default;
  [[nodiscard]] virtual Size size() const = 0;
};

// Drawing, in design units, onto the window or onto a canvas texture.
class Graphics : Pinned {
 public:
  virtual ~Graphics() = default;

  // Each of these gives null when its asset is missing or damaged.
  virtual std::unique_ptr<Texture> loadPicture(const std::string& name) = 0;
  virtual std::unique_ptr<Texture> renderText(const std::string& text, const TextStyle& style) = 0;
  virtual std::unique_ptr<Texture> createCanvas(Size size) = 0;

  // Null is the window.
  virtual void setTarget(Texture* canvas) = 0;
  virtual void setClip(std::optional<Rect> clip) = 0;
  virtual void clear(Colour colour) = 0;
  // Without a texture the quads are filled with their tint.
  virtual void draw(Texture* texture, std::span<const Quad> quads, Blend blend) = 0;

  // The bytes of a straight-alpha PNG file.
  virtual std::optional<std::string> encodePng(Texture& canvas) = 0;
  // The window, in device pixels.
  [[nodiscard]] virtual Size frameSize() const = 0;
};

}  // namespace velmaris
