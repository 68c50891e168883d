/*
 * Draws into a canvas texture immediately and then shows that canvas as an ordinary sprite. Every
 * change goes through drawInto, which redirects the graphics to the canvas for the length of one
 * callback. The blank flag follows the content, so that drawing and erasing can be skipped while
 * there is none.
 */
#include "engine/render_texture.h"

#include "engine/director.h"
#include "engine/draw_order.h"
#include "engine/storage.h"

namespace velmaris {
namespace {

template <class Drawing>
void drawInto(Texture* canvas, const Drawing& drawing) {
  // Without a canvas, every change is quietly dropped.
  if (canvas == nullptr) return;
  Graphics& graphics = director().graphics();
  graphics.setTarget(canvas);
  drawing(graphics);
  // Ends the redirection; otherwise whatever is drawn next would land on the canvas as well.
  graphics.setTarget(nullptr);
}

}  // namespace

RenderTexture::RenderTexture(Size size) {
  setTexture(director().graphics().createCanvas(size));
  clear();
}

void RenderTexture::clear() {
  blank_ = true;
  drawInto(texture(), [](Graphics& graphics) { graphics.clear(kClear); });
}

void RenderTexture::capture(Node& node) {
  blank_ = false;
  drawInto(texture(), [&](Graphics& graphics) {
    graphics.clear(kClear);
    drawTree(graphics, node, this);
  });
}

void RenderTexture::erase(const std::string& picture, float scale, std::span<const Vec2> centres) {
  const std::shared_ptr<Texture> dab = director().pictures().get(picture);
  if (!dab || blank_) return;
  const Size size{dab->size().width * scale, dab->size().height * scale};
  // Clearing keeps the vector's storage, so repeated strokes seldom allocate.
  dabs_.clear();
  for (const Vec2 centre : centres) dabs_.push_back(Quad::of({centre - size.centre(), size}, {}));
  drawInto(texture(), [&](Graphics& graphics) { graphics.draw(dab.get(), dabs_, Blend::Erase); });
}

void RenderTexture::draw(Graphics& graphics, const Transform& toTarget) const {
  if (!blank_) Sprite::draw(graphics, toTarget);
}

bool RenderTexture::savePng(const std::string& name) const {
  if (texture() == nullptr) return false;
  const std::optional<std::string> png = director().graphics().encodePng(*texture());
  return png && director().storage().writeFile(name, *png);
}

}  // namespace velmaris
