/*
 * Turns a name into a moving or a still sprite. The name is looked up among the movies first: one
 * found there goes to `setData`, which wipes the old state, and then `setSequence` shows a single
 * frame or hands the list to `animate`. Any other name is loaded as a picture. The running
 * flipbook is known by `animation_`, and it reports each frame and the end through two callbacks
 * that are looked up at the moment of the call.
 */
#include "ui/movie/CMoviePlay.h"

#include <numbers>
#include <numeric>

#include "core/data/DataMovieMgr.h"
#include "core/data/DataUIMgr.h"
#include "engine/base/Misses.h"
#include "engine/graphics/Offscreen.h"
#include "engine/scene/Action.h"
#include "ui/movie/EditTarget.h"

namespace pell {
using namespace engine;

namespace {
constexpr Point Centre{0.5f, 0.5f};
}

CMoviePlay::Ptr CMoviePlay::create(std::string_view name, const Sequence& sequence) {
  auto movie = engine::create<CMoviePlay>();
  if (!name.empty()) movie->setFile(name, sequence);
  return movie;
}

CMoviePlay::Ptr CMoviePlay::create(float x, float y, std::string_view name) {
  auto movie = create(name);
  movie->setPosition({x, y});
  return movie;
}

CMoviePlay::Ptr CMoviePlay::create(std::string_view layoutName, std::string_view name,
                                   const Sequence& sequence) {
  auto movie = create(name, sequence);
  movie->setPositionUI(layoutName);
  return movie;
}

CMoviePlay::Ptr CMoviePlay::createWithEdit(std::string_view name) {
  auto movie = create(name);
  EditTarget::getInstance().node = movie;
  return movie;
}

// Stamps the picture 24 times, every 15 degrees, around a circle whose radius is `width`, adding
// up the colours where stamps overlap.
std::shared_ptr<Sprite> CMoviePlay::createStroke(const Sprite* sprite, int width, Color color,
                                                 int opacity) {
  if (!sprite || !sprite->picture() || sprite->size().empty()) return nullptr;
  const Size size = sprite->size();
  const float reach = width;
  // Opacity has to lie in 0 to 255, as the cast wraps: 256 would become 0.
  color.a = static_cast<std::uint8_t>(opacity);
  const auto stamp = [=, picture = sprite->picture(),
                      mirrored = sprite->mirrored()](Canvas& canvas) {
    for (int degrees = 0; degrees < 360; degrees += 15) {
      const float angle = degrees * std::numbers::pi_v<float> / 180;
      // The 1 keeps the stamps inside the enlarged canvas: a sprite 100 wide with a `width` of 4
      // gets a canvas of 108, and the middles run from 50 to 58.
      const Point middle = size.middle() + Point{1 + std::sin(angle), 1 + std::cos(angle)} * reach;
      const DrawState state{Transform::of(middle, 0, {mirrored ? -1.f : 1.f, 1}), color};
      canvas.picture(*picture, Rect::of(-size.middle(), size), state, Blend::Add);
    }
  };
  return engine::create<Sprite>(
      renderToPicture({size.width + 2 * reach, size.height + 2 * reach}, stamp));
}

void CMoviePlay::setFile(std::string_view name) {
  const std::string kept(name);  // it may be our own, which clearing empties
  Clear();
  setFile(kept, {});
}

void CMoviePlay::setFile(std::string_view name, const Sequence& sequence) {
  DataMovie* movie = DataMovieMgr::getInstance().getDataMovie(name);
  if (!movie) return setSprite(name);
  setData(movie);
  sequence.empty() ? setDefaultSequence() : setSequence(sequence);
}

void CMoviePlay::setSprite(std::string_view name) {
  fileName_ = name;
  setPicture(fileName_);
  setAnchor(Centre);
}

void CMoviePlay::setData(DataMovie* movie) {
  Clear();
  // Has to follow `Clear`, which drops the movie and the name.
  movie_ = movie;
  if (movie) fileName_ = movie->name;
}

void CMoviePlay::setSequence(const Sequence& indices) {
  stopActions();
  // A frame callback belongs to one sequence, while the end callback survives the change.
  onFrame_ = nullptr;
  if (getFrameCount() == 0 || indices.empty()) return;
  // One frame or one index needs no animation, so the end callback isn't called. A movie of one
  // frame shows it whatever the index.
  if (getFrameCount() == 1 || indices.size() == 1) {
    if (auto still = frame(getFrameCount() == 1 ? 0 : indices.front()))
      setPicture(std::move(still));
  } else {
    animate(indices);
  }
  // There is a movie here, since without one the frame count is 0 and the method has returned.
  setAnchor(movie_->center);
}

void CMoviePlay::animate(const Sequence& indices) {
  std::vector<PicturePtr> frames;
  for (const int index : indices) {
    if (auto picture = frame(index)) frames.push_back(std::move(picture));
  }
  // Shown at once, and before `frames` is moved into the flipbook.
  if (!frames.empty()) setPicture(frames.front());
  // Each callback is copied before the call, because it may well start another movie.
  const Action pass = act::flipbook(std::move(frames), movie_->delay, [this](int index) {
    if (const auto callback = onFrame_) callback(index);
  });
  // A repeating movie never gets as far as the end callback.
  animation_ =
      run(movie_->repeat ? pass.forever() : act::sequence(pass, act::call([this] {
                                                            if (const auto callback = onEnd_)
                                                              callback();
                                                          })));
}

// Null for an index outside the movie and for a picture that can't be found; `animate` leaves such
// frames out.
PicturePtr CMoviePlay::frame(int index) const {
  if (index < 0 || index >= getFrameCount()) return nullptr;
  auto picture = pictures().find(movie_->frames[index]);
  if (!picture) recordMiss("picture", movie_->frames[index]);
  return picture;
}

void CMoviePlay::setDefaultSequence() {
  Sequence all(std::max(getFrameCount(), 1));
  std::iota(all.begin(), all.end(), 0);
  setSequence(all);
}

// The delay is read when the flipbook is built, so the movie starts again, with every frame,
// whatever sequence was playing.
void CMoviePlay::setDelay(float seconds) {
  if (movie_) movie_->delay = seconds;
  setDefaultSequence();
}

void CMoviePlay::pause(bool paused) {
  if (paused) stop(animation_);
}

void CMoviePlay::Clear() {
  fileName_.clear();
  movie_ = nullptr;
  onEnd_ = nullptr;
  onFrame_ = nullptr;
  setPicture(PicturePtr());
  setAnchor(Centre);
  stopUpdates();
  stopActions();
  detachChildren();
}

// Taken only while an animation runs, so a callback set before the movie starts, or on a still, is
// dropped.
void CMoviePlay::setCallFrameTarget(std::function<void(int)> callback) {
  if (isRunning(animation_)) onFrame_ = std::move(callback);
}

int CMoviePlay::getFrameCount() const {
  return movie_ ? static_cast<int>(movie_->frames.size()) : 0;
}

bool CMoviePlay::isRepeat() const { return movie_ && movie_->repeat; }

void CMoviePlay::setPositionUI(std::string_view layoutName) {
  setPosition(DataUIMgr::getInstance().getPosition(layoutName));
}

void CMoviePlay::update(float /*seconds*/) {
  loaded_ = true;
  stopUpdates();
}

}  // namespace pell
