// What the scene costs over the bare renderer: 2,000 moving, turning, translucent sprites, against
// the same quads worked out by hand and drawn in one call.
#include <SDL.h>

#include <random>

#include "Bench.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Sprite.h"
#include "support/TestRuntime.h"

namespace {

using namespace engine;

constexpr int Count = 2000;
constexpr int Side = 32;
constexpr Size Frame{720, 1280};
constexpr int WarmUpFrames = 30;
constexpr int Frames = 600;

// A sprite's path as a pure function of the frame number. Both ways of drawing can ask for the
// same frame in either order and get the same picture, and the negative warm-up frames work too.
struct Flight {
  Point start;
  Point velocity;  // a frame
  float spin;

  Point positionAt(int frame) const {
    const Point far = start + velocity * float(frame);
    // Wraps around the frame's edges. floor, unlike a cast, also rounds negatives down: x = -10
    // gives -10 + 720 = 710, and x = 730 gives 10.
    return {far.x - Frame.width * std::floor(far.x / Frame.width),
            far.y - Frame.height * std::floor(far.y / Frame.height)};
  }
  float rotationAt(int frame) const { return spin * float(frame); }
};

std::vector<Flight> randomFlights() {
  // Left at its default seed, so that every run draws the same flights and its figures can be
  // compared.
  std::mt19937 generator;
  const auto upTo = [&](float most) {
    return std::uniform_real_distribution(0.f, most)(generator);
  };
  std::vector<Flight> flights(Count);
  for (Flight& flight : flights) {
    // Braces evaluate from left to right, which keeps the order of the random draws fixed. Each
    // part of the velocity lies between -2 and 2, the spin between -3 and 3.
    flight = {{upTo(Frame.width), upTo(Frame.height)}, {upTo(4) - 2, upTo(4) - 2}, upTo(6) - 3};
  }
  return flights;
}

Bitmap softDisc() {
  Bitmap disc = Bitmap::filled(Side, Side, White);
  for (int y = 0; y < Side; ++y) {
    for (int x = 0; x < Side; ++x) {
      const float distance = Point{x - Side / 2.f, y - Side / 2.f}.length();
      // The value falls by 15 a pixel from the centre: 105 at a distance of 10, and 0 from 17 on.
      // The corner, 22.6 away, would give -84, so it is clamped before the cast, which is
      // undefined for negatives below -1.
      disc.at(x, y) = Color::hex(0xffd23e, std::uint8_t(std::max(0.f, 255 - 15 * distance)));
    }
  }
  return disc;
}

class RawQuads {
 public:
  // Looks up the current OpenGL window's renderer, so a window must exist by now. The renderer is
  // only borrowed; the texture is owned and destroyed with this object.
  explicit RawQuads(const Bitmap& bitmap)
      : renderer_(SDL_GetRenderer(SDL_GL_GetCurrentWindow())),
        texture_(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                   Side, Side),
                 SDL_DestroyTexture) {
    SDL_UpdateTexture(texture_.get(), nullptr, bitmap.pixels.data(), Side * sizeof(Color));
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    for (int quad = 0; quad < Count; ++quad) {
      // Two triangles that share a diagonal: quad 1 gets 4, 5, 6 and 4, 6, 7. The indices are the
      // same for every frame, so they are built once.
      for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(4 * quad + corner);
    }
  }

  void draw(const std::vector<Flight>& flights, int frame) {
    vertices_.clear();
    for (const Flight& flight : flights) {
      const auto place =
          Transform::of(flight.positionAt(frame), flight.rotationAt(frame), {Side, Side});
      for (const Point corner : {Point{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        // Centres the unit square on the origin first, so that the quad turns about its middle.
        const Point at = place.apply(corner - Point{0.5f, 0.5f});
        // SDL counts y downwards, so a height of 0 becomes 1280. The texture's row is flipped
        // along with it, or the picture would stand on its head.
        vertices_.push_back(
            {{at.x, Frame.height - at.y}, {255, 255, 255, 255}, {corner.x, 1 - corner.y}});
      }
    }
    SDL_RenderClear(renderer_);
    SDL_RenderGeometry(renderer_, texture_.get(), vertices_.data(), int(vertices_.size()),
                       indices_.data(), int(indices_.size()));
  }

 private:
  // Must stay declared before the texture, whose initialiser uses it.
  SDL_Renderer* renderer_;
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

void measure() {
  support::TestRuntime runtime(support::TestRuntime::Data::Own, Frame);
  const Bitmap disc = softDisc();
  // The sprites created below ask for this picture by name, so it has to be written first.
  disc.savePng(runtime.data().pathOf("disc.png"));
  const std::vector<Flight> flights = randomFlights();
  const auto parent = runtime.scene().add(create());
  for (int i = 0; i < Count; ++i) parent->add(create<Sprite>("disc.png"));
  Display display;
  RawQuads raw(disc);

  // Frame by frame in turns, so that a busy machine slows both alike. The second of a pair comes
  // out a few per cent cheaper whichever it is, so each goes first every other frame.
  const auto drawScene = [&](int frame) {
    return bench::milliseconds([&] {
      for (auto flight = flights.begin(); const NodePtr& sprite : parent->children()) {
        sprite->setPosition(flight->positionAt(frame));
        // The increment moves on to the next child's flight, so the position must be set before
        // this line.
        sprite->setRotation(flight++->rotationAt(frame));
      }
      runtime.step();
      display.draw();
      display.present();
    });
  };
  const auto drawBare = [&](int frame) {
    return bench::milliseconds([&] {
      raw.draw(flights, frame);
      display.present();
    });
  };
  std::vector<double> times;
  std::vector<double> ratios;
  // Frames -30 to -1 are drawn but not recorded, which leaves 600 samples. Odd negative frames
  // give a remainder of -1, so the turns alternate there as well.
  for (int frame = -WarmUpFrames; frame < Frames; ++frame) {
    double scene = 0;
    double bare = 0;
    if (frame % 2 == 0) {
      scene = drawScene(frame);
      bare = drawBare(frame);
    } else {
      bare = drawBare(frame);
      scene = drawScene(frame);
    }
    if (frame < 0) continue;
    times.push_back(scene);
    // Compared within the pair, so that a slow moment that hits both draws largely cancels out.
    ratios.push_back(scene / bare);
  }
  bench::report("sprites_ms", bench::quantile(times, 0.5));
  bench::report("sprites_ratio", bench::quantile(ratios, 0.5));
  bench::report("sprites_draw_calls", display.drawCalls());
}

const bench::Benchmark enrolled("sprites", measure);

}  // namespace
