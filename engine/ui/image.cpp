/*
 * Turns an image's settings into one textured mesh per Draw and hands it to the context's draw
 * list. The rectangle is snapped to whole pixels first; then a plain shape, nine sliced quads or a
 * single quad goes into the mesh. Straight fills shrink the shape before it becomes triangles,
 * while a radial fill cuts the finished mesh. The helpers work in screen pixels with y down.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/ui/glyph_atlas.h"
#include "engine/ui/mesh_builder.h"

namespace stagor::ui {

namespace {
// Rounds the edges and not the size, so two rectangles that share an edge still meet: x 10.4 with
// width 5.3 becomes 10 to 16, and a neighbour starting at 15.7 also starts at 16.
Rect Snap(const Rect& r) {
  float x0 = std::round(r.x), y0 = std::round(r.y);
  return {x0, y0, std::round(r.x + r.width) - x0, std::round(r.y + r.height) - y0};
}

// Shrinks a screen rectangle to the filled share along one axis; `fromEnd` fills from the right or top.
Rect FillShare(Rect r, bool vertical, bool fromEnd, float amount, Rect* uv) {
  amount = math::Clamp01(amount);
  if (!vertical) {
    float w = r.width * amount;
    if (fromEnd) r.x += r.width - w;
    if (uv) {
      // The offset needs the full width, so it comes before the width is scaled: at 0.25 from the
      // right, u starts at 0.75 and spans 0.25.
      if (fromEnd) uv->x += uv->width * (1 - amount);
      uv->width *= amount;
    }
    r.width = w;
  } else {
    // On the screen "bottom" is the larger y.
    float h = r.height * amount;
    if (!fromEnd) r.y += r.height - h;
    if (uv) {
      if (!fromEnd) uv->y += uv->height * (1 - amount);
      uv->height *= amount;
    }
    r.height = h;
  }
  return r;
}

void SlicedQuads(MeshBuilder& mesh, const Rect& screen, const Sprite& sprite, const Vec4& border, float scale,
                 const Color& color) {
  float w = float(sprite.Width()), h = float(sprite.Height());
  // Screen pixels of the left, right, top and bottom borders, shrunk together when the rectangle is small.
  float left = border.x * scale, right = border.z * scale, top = border.w * scale, bottom = border.y * scale;
  // Borders of 30 and 30 in a rectangle 40 wide are scaled by 40/60 to 20 each, so the corners
  // meet in the middle and don't overlap.
  float fitX = left + right > screen.width ? screen.width / (left + right) : 1.0f;
  float fitY = top + bottom > screen.height ? screen.height / (top + bottom) : 1.0f;
  left *= fitX, right *= fitX, top *= fitY, bottom *= fitY;
  const float xs[4] = {screen.x, screen.x + left, screen.x + screen.width - right, screen.x + screen.width};
  const float ys[4] = {screen.y, screen.y + top, screen.y + screen.height - bottom, screen.y + screen.height};
  // Texture cuts use the unscaled border in sprite pixels, so smaller corners on screen are
  // squeezed and not cropped.
  const float us[4] = {0, border.x / w, 1 - border.z / w, 1};
  const float vs[4] = {0, border.w / h, 1 - border.y / h, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      Rect part{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      if (part.Empty()) continue;
      mesh.Quad(part, {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, color);
    }
}
}  // namespace

void Image::Describe(Type<Image>& type) {
  type.Extends<Graphic>()
      .Field("sprite", &Image::sprite)
      .Field("imageType", &Image::imageType)
      .Field("cornerRadius", &Image::cornerRadius)
      .Field("sliceBorder", &Image::sliceBorder)
      .Field("sliceScale", &Image::sliceScale)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("preserveAspect", &Image::preserveAspect);
}

void Image::Draw(const DrawContext& context) {
  Color drawColor = DrawColor();
  drawColor.a *= context.alpha;
  if (drawColor.a <= 0) return;
  Rect screen = Snap(context.rect->ScreenRect());
  float pixelScale = context.rect->PixelScale();
  bool filled = imageType == ImageType::Filled;
  bool radial = filled && fillMethod == FillMethod::Radial360;
  if (filled && fillAmount <= 0) return;
  MeshBuilder mesh;
  const Texture* texture;
  if (!sprite) {
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    texture = &atlas.WhitePage();
    Rect shape = screen;
    if (filled && !radial)
      shape = FillShare(screen, fillMethod == FillMethod::Vertical, fillOrigin == 1, fillAmount, nullptr);
    mesh.RoundedRect(shape, cornerRadius * pixelScale, drawColor, atlas.WhiteUv());
  } else {
    texture = &sprite->GetTexture();
    if (imageType == ImageType::Sliced) {
      SlicedQuads(mesh, screen, *sprite, sliceBorder, sliceScale * pixelScale, drawColor);
    } else {
      Rect shape = screen;
      if (preserveAspect && sprite->Height() > 0 && screen.height > 0) {
        // A 2:1 sprite in a 100 by 100 rectangle takes the else branch: the height becomes 50 and
        // y moves down 25.
        float aspect = float(sprite->Width()) / float(sprite->Height());
        if (screen.width / screen.height > aspect) {
          shape.width = screen.height * aspect;
          shape.x += (screen.width - shape.width) * 0.5f;
        } else {
          shape.height = screen.width / aspect;
          shape.y += (screen.height - shape.height) * 0.5f;
        }
      }
      Rect uv{0, 0, 1, 1};
      if (filled && !radial)
        shape = FillShare(shape, fillMethod == FillMethod::Vertical, fillOrigin == 1, fillAmount, &uv);
      mesh.Quad(shape, uv, drawColor);
    }
  }
  if (radial) {
    // CutWedge counts degrees clockwise from the top, so the origins bottom, right, top and left
    // map to 180, 90, 0 and 270. The fit above is centred, so the rectangle's middle is also the
    // picture's.
    static const float kOriginDegrees[4] = {180, 90, 0, 270};
    mesh.CutWedge(screen.Center(), kOriginDegrees[std::clamp(fillOrigin, 0, 3)], fillAmount, fillClockwise);
  }
  context.out->Add(mesh.vertices, mesh.indices, texture, context.clip);
}

}  // namespace stagor::ui
