/*
 * Draws textured and plain quads through an SDL renderer, to the window or to a canvas. Picture
 * files stay undecoded until their first visible draw; then SdlTexture premultiplies them, crops
 * clear margins and uploads the rest. Callers measure upwards from the lower left, so
 * measureTarget prepares toPixels_ to flip and scale into SDL's pixels, and setClip and append
 * depend on it. Each draw gathers its quads as triangles in vertices_ and sends them in one batch.
 */
#include "platform/sdl/sdl_graphics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "platform/sdl/sdl_images.h"
#include "platform/sdl/sdl_window.h"

namespace velmaris {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr Rect kWholePicture{{0, 0}, {1, 1}};

// The result is source times the new colour, plus the old pixel times one minus the new alpha.
// With ONE that is ordinary covering in premultiplied colour; with ZERO only the second part is
// left, so an alpha of 0.25 keeps three quarters of the old pixel.
SDL_BlendMode overWith(SDL_BlendFactor source) {
  return SDL_ComposeCustomBlendMode(source, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, source,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Light that is added is premultiplied colour that hides nothing.
SDL_Color premultiplied(Colour tint, Blend blend) {
  // A channel of 200 at alpha 128 gives 200 * 128 / 255 = 100, rounded down.
  const auto scaled = [&](Uint8 channel) { return static_cast<Uint8>(channel * tint.alpha / 255); };
  return {scaled(tint.red), scaled(tint.green), scaled(tint.blue),
          blend == Blend::Add ? Uint8{0} : tint.alpha};
}

Rect overlap(Rect a, Rect b) {
  const Vec2 corner{std::max(a.left(), b.left()), std::max(a.bottom(), b.bottom())};
  return {corner,
          {std::min(a.right(), b.right()) - corner.x, std::min(a.top(), b.top()) - corner.y}};
}

// The box in fractions of the frame.
Rect within(Rect frame, Rect box) {
  const auto [width, height] = frame.size;
  return {{(box.left() - frame.left()) / width, (box.bottom() - frame.bottom()) / height},
          {box.size.width / width, box.size.height / height}};
}

// Takes the unit square to the quad.
Transform shapeOf(const Quad& quad) {
  // upperRight is not read: a quad is taken to be a parallelogram.
  const auto& [lowerLeft, lowerRight, upperRight, upperLeft] = quad.corners;
  return {lowerRight - lowerLeft, upperLeft - lowerLeft, lowerLeft};
}

class SdlTexture final : public Texture {
 public:
  // The pixels are not asked for until the texture is first drawn: most of a level's pictures are
  // hidden when it starts, and the replay tool never draws most of them.
  SdlTexture(Size size, std::function<Surface()> pixels)
      : size_(size), pixels_(std::move(pixels)) {}
  SdlTexture(Size size, SDL_Texture* canvas) : size_(size), handle_(canvas) {}

  [[nodiscard]] Size size() const override { return size_; }
  [[nodiscard]] bool opaque() const { return opaque_; }
  // The part of the picture that the handle holds: clear margins are neither stored nor drawn.
  [[nodiscard]] Rect kept() const { return kept_; }

  SDL_Texture* handle(SDL_Renderer* renderer) {
    // The source is dropped before it is used, so a picture that cannot be decoded is tried only
    // once; its handle stays null and draw passes over it.
    if (pixels_) upload(renderer, std::exchange(pixels_, nullptr)());
    return handle_.get();
  }

 private:
  void upload(SDL_Renderer* renderer, const Surface& surface) {
    if (!surface) return;
    opaque_ = isOpaque(*surface);
    if (!opaque_) premultiply(*surface);
    const SDL_Rect inked = inkedArea(*surface);
    if (SDL_RectEmpty(&inked) == SDL_TRUE) return;
    handle_.reset(SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_STATIC, inked.w, inked.h));
    // The pitch counts bytes and a pixel has four. With a pitch of 400 and ink from x 10, y 3, the
    // corner is 3 * 400 / 4 + 10 = 310 pixels in; the full pitch then steps over the margins of
    // each row.
    const Uint32* corner = static_cast<Uint32*>(surface->pixels) +
                           std::ptrdiff_t{inked.y} * surface->pitch / 4 + inked.x;
    SDL_UpdateTexture(handle_.get(), nullptr, corner, surface->pitch);

    const auto across = [&](int x) {
      return static_cast<float>(x) / static_cast<float>(surface->w);
    };
    const auto up = [&](int y) { return static_cast<float>(y) / static_cast<float>(surface->h); };
    // Surface rows count down from the top, kept_ up from the bottom. In a height of 100, ink from
    // row 10 and 30 high starts at (100 - 10 - 30) / 100 = 0.6.
    kept_ = {{across(inked.x), up(surface->h - inked.y - inked.h)}, {across(inked.w), up(inked.h)}};
  }

  Size size_;
  std::function<Surface()> pixels_;
  Owned<SDL_Texture, SDL_DestroyTexture> handle_;
  Rect kept_ = kWholePicture;
  bool opaque_ = false;
};

class SdlGraphics final : public Graphics {
 public:
  SdlGraphics(SDL_Renderer* renderer, Assets& assets) : renderer_(renderer), assets_(assets) {
    // A mode that the renderer cannot do is noticed here, not in the middle of a frame. over_ must
    // come last: quads without a texture are blended with the mode left behind.
    if (SDL_SetRenderDrawBlendMode(renderer_, erase_) != 0 ||
        SDL_SetRenderDrawBlendMode(renderer_, over_) != 0) {
      throw std::runtime_error("this renderer lacks the blend modes that the game needs (OpenGL)");
    }
  }

  std::unique_ptr<Texture> loadPicture(const std::string& name) override {
    const auto file = assets_.find(name);
    const auto size = file ? peekPngSize(*file) : std::nullopt;
    if (!size) {
      assets_.reportUnusable(name);
      return nullptr;
    }
    // Only the size has been read so far. The lambda refers to this object, which must therefore
    // outlive the picture's first draw.
    return std::make_unique<SdlTexture>(
        *size, [this, name, path = *file] { return orReport(decodePng(path), name); });
  }

  std::unique_ptr<Texture> renderText(const std::string& text, const TextStyle& style) override {
    const auto font = assets_.find(style.font);
    if (!font) return nullptr;
    // std::function needs a callable that can be copied, and the shared pointer makes it one
    // though the surface itself is moved.
    auto line =
        std::make_shared<Surface>(orReport(drawOutlinedText(*font, text, style), style.font));
    if (!*line) return nullptr;
    const Size size{static_cast<float>((*line)->w), static_cast<float>((*line)->h)};
    return std::make_unique<SdlTexture>(size, [line] { return std::move(*line); });
  }

  std::unique_ptr<Texture> createCanvas(Size size) override {
    const Size whole{std::trunc(size.width), std::trunc(size.height)};
    SDL_Texture* canvas =
        SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_TARGET,
                          static_cast<int>(whole.width), static_cast<int>(whole.height));
    return canvas != nullptr ? std::make_unique<SdlTexture>(whole, canvas) : nullptr;
  }

  void setTarget(Texture* canvas) override {
    SDL_SetRenderTarget(renderer_, canvas != nullptr ? handleOf(*canvas) : nullptr);
    canvas_ = canvas;
    measureTarget();
  }

  void setClip(std::optional<Rect> clip) override {
    // clip_ is updated as it is compared, so an unchanged clip costs no call to SDL.
    if (clip == std::exchange(clip_, clip)) return;
    if (!clip) {
      SDL_RenderSetClipRect(renderer_, nullptr);
      return;
    }
    const Rect box = toPixels_.bounds(*clip);
    const SDL_Rect pixels{static_cast<int>(box.left()), static_cast<int>(box.bottom()),
                          static_cast<int>(box.size.width), static_cast<int>(box.size.height)};
    SDL_RenderSetClipRect(renderer_, &pixels);
  }

  void clear(Colour colour) override {
    measureTarget();  // every frame starts here, and the window may have been resized
    SDL_SetRenderDrawColor(renderer_, colour.red, colour.green, colour.blue, colour.alpha);
    SDL_RenderClear(renderer_);
  }

  void draw(Texture* texture, std::span<const Quad> quads, Blend blend) override {
    // Tested before handle() is called, as that call would decode a picture nobody sees.
    if (std::ranges::none_of(quads, [this](const Quad& quad) { return isInView(quad); })) return;
    auto* picture = dynamic_cast<SdlTexture*>(texture);
    SDL_Texture* handle = picture != nullptr ? picture->handle(renderer_) : nullptr;
    if (picture != nullptr) {
      if (handle == nullptr) return;
      // Backgrounds are most of a frame's pixels, and copying them is cheaper than blending.
      const bool hidesAll = picture->opaque() && blend == Blend::Over && quads.size() == 1 &&
                            quads.front().tint.alpha == SDL_ALPHA_OPAQUE;
      const SDL_BlendMode over = hidesAll ? SDL_BLENDMODE_NONE : over_;
      SDL_SetTextureBlendMode(handle, blend == Blend::Erase ? erase_ : over);
    }

    vertices_.clear();
    const Rect kept = picture != nullptr ? picture->kept() : kWholePicture;
    for (const Quad& quad : quads) append(quad, kept, blend);
    if (vertices_.empty()) return;
    SDL_RenderGeometry(renderer_, handle, vertices_.data(), static_cast<int>(vertices_.size()),
                       nullptr, 0);
  }

  std::optional<std::string> encodePng(Texture& canvas) override {
    const Surface pixels(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(canvas.size().width),
                                                        static_cast<int>(canvas.size().height), 32,
                                                        kFormat));
    if (!pixels) return std::nullopt;
    // SDL reads from the current target. Afterwards the window is the target, whatever it was
    // before.
    setTarget(&canvas);
    const int failed =
        SDL_RenderReadPixels(renderer_, nullptr, kFormat, pixels->pixels, pixels->pitch);
    setTarget(nullptr);
    if (failed != 0) return std::nullopt;
    // PNG stores colours that are not multiplied by their alpha.
    unpremultiply(*pixels);
    return pngBytes(*pixels);
  }

  [[nodiscard]] Size frameSize() const override {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(SDL_RenderGetWindow(renderer_), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
  }

 private:
  SDL_Texture* handleOf(Texture& texture) {
    return dynamic_cast<SdlTexture&>(texture).handle(renderer_);
  }

  Surface orReport(Surface surface, const std::string& asset) {
    if (!surface) assets_.reportUnusable(asset);
    return surface;
  }

  // A canvas has one unit per pixel; the window has kWindow units, whatever its size in pixels. At
  // two pixels a unit and a height of 200 pixels, y = 25 lands 200 - 2 * 25 = 150 from the top.
  void measureTarget() {
    const Size units = canvas_ != nullptr ? canvas_->size() : kWindow;
    const Size pixels = canvas_ != nullptr ? units : frameSize();
    area_ = {{}, units};
    toPixels_ = {
        {pixels.width / units.width, 0}, {0, -pixels.height / units.height}, {0, pixels.height}};
  }

  // Goes by the bounding box, so a slanted quad just outside a corner may pass, but no visible one
  // is dropped.
  [[nodiscard]] bool isInView(const Quad& quad) const {
    const Rect bounds = shapeOf(quad).bounds(kWholePicture);
    return bounds.hasArea() && bounds.meets(area_);
  }

  void append(const Quad& quad, Rect kept, Blend blend) {
    const Rect drawn = overlap(quad.part, kept);
    if (!drawn.hasArea()) return;
    // The same cut is expressed twice, as a share of the quad and as a share of the stored
    // texture. If the whole picture is asked for and only its left half was kept, pixels covers
    // the left half of the quad and texels the whole texture.
    const auto pixels = Quad::of(within(quad.part, drawn), toPixels_ * shapeOf(quad)).corners;
    const auto texels = Quad::of(within(kept, drawn), {}).corners;
    const SDL_Color colour = premultiplied(quad.tint, blend);
    // Two triangles that share the diagonal from lower left to upper right, written out in full
    // since no index list is passed.
    for (const std::size_t i : {0U, 1U, 2U, 0U, 2U, 3U}) {
      // SDL draws nothing at all if rounding has left one of these outside the texture.
      const SDL_FPoint texel{std::clamp(texels[i].x, 0.0F, 1.0F),
                             std::clamp(1 - texels[i].y, 0.0F, 1.0F)};
      vertices_.push_back({{pixels[i].x, pixels[i].y}, colour, texel});
    }
  }

  SDL_Renderer* renderer_;
  Assets& assets_;
  SDL_BlendMode over_ = overWith(SDL_BLENDFACTOR_ONE);
  SDL_BlendMode erase_ = overWith(SDL_BLENDFACTOR_ZERO);
  Texture* canvas_ = nullptr;
  Rect area_;
  Transform toPixels_;
  std::optional<Rect> clip_;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace

// The renderer and the assets are only referred to, so both must outlive the result.
std::unique_ptr<Graphics> makeSdlGraphics(const SdlWindow& window, Assets& assets) {
  return std::make_unique<SdlGraphics>(window.renderer(), assets);
}

}  // namespace velmaris
