/*
 * Turns a drawing callback into a picture whose texture is filled by running it. The size in
 * pixels is settled at once, while the callback waits in a closure that the texture keeps; that
 * closure draws on a canvas of its own and submits it with the texture as render target.
 */
#include "engine/graphics/Offscreen.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/graphics/Texture.h"

namespace engine {
namespace {

constexpr float PixelsPerUnit = 2;  // as sharp as the sheets
constexpr float LongestSide = 4096;

// Rounds up, so 100.3 units get 201 pixels. A side of 3000 units stops at 4096 and loses
// sharpness, not size.
int pixelsFor(float units) { return int(std::min(std::ceil(units * PixelsPerUnit), LongestSide)); }

}  // namespace

PicturePtr renderToPicture(Size size, std::function<void(Canvas&)> draw) {
  // Written as a negation so that a NaN side is refused too.
  if (!(size.width > 0 && size.height > 0) || !draw) return nullptr;
  const int width = pixelsFor(size.width);
  const int height = pixelsFor(size.height);
  const Size pixels{float(width), float(height)};

  auto fill = [=, draw = std::move(draw)](Texture& texture, Gpu& gpu) {
    Canvas canvas(gpu);
    canvas.begin(Rect::of({}, size), pixels);
    draw(canvas);

    SDL_Renderer* renderer = gpu.renderer();
    // Put back afterwards, so that whatever was being rendered to goes on unharmed.
    SDL_Texture* formerTarget = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, texture.handle(gpu)) != 0) return false;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    canvas.submit();
    SDL_SetRenderTarget(renderer, formerTarget);
    return true;
  };
  return std::make_shared<Picture>(
      Picture{.texture = std::make_shared<Texture>(width, height, std::move(fill)),
              .region = Rect::of({}, pixels),
              .size = size,
              .trimmed = Rect::of({}, size)});
}

}  // namespace engine
