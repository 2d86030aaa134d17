// The sprite that decorations, goods, characters and balloons are drawn with. Given a name it plays
// the movie of that name or, when there is none, shows the picture of that name.
#pragma once

#include "engine/graphics/Sprite.h"
#include "ui/movie/CLoaded.h"

namespace pell {

struct DataMovie;

class CMoviePlay : public engine::Sprite, public CLoaded {
 public:
  using Ptr = std::shared_ptr<CMoviePlay>;
  using Sequence = std::vector<int>;  // indices into the movie's frames

  CMoviePlay() { ++st_num_of_objects; }
  ~CMoviePlay() override { --st_num_of_objects; }

  static Ptr create(std::string_view name = {}, const Sequence& sequence = {});
  static Ptr create(float x, float y, std::string_view name);
  static Ptr create(float x, float y, std::string_view name, const Sequence& /*ignored*/) {
    return create(x, y, name);
  }
  // At the origin of a named rectangle.
  static Ptr create(std::string_view layoutName, std::string_view name,
                    const Sequence& sequence = {});
  // The debug console then reports on the sprite.
  static Ptr createWithEdit(std::string_view name);
  // A glow in the shape of the sprite's picture, `width` wider on each side; none without a
  // picture.
  static std::shared_ptr<engine::Sprite> createStroke(const engine::Sprite* sprite, int width,
                                                      engine::Color color, int opacity);

  // Starting a movie forgets the callbacks and the children, so set those afterwards.
  void setFile(std::string_view name);
  // An empty sequence plays every frame.
  void setFile(std::string_view name, const Sequence& sequence);
  void setSprite(std::string_view name);
  void setData(DataMovie* movie);
  void setSequence(const Sequence& indices);
  void setDefaultSequence();
  void resetMovie() { setDefaultSequence(); }
  // Changes the movie itself, for everyone who plays it from now on.
  void setDelay(float seconds);
  void pause(bool paused);
  virtual void Clear();

  // Called when a movie that doesn't repeat ends.
  void setCallEndTarget(std::function<void()> callback) { onEnd_ = std::move(callback); }
  // Called with the index of each frame shown, until the next sequence starts.
  void setCallFrameTarget(std::function<void(int)> callback);

  int getFrameCount() const;
  bool isRepeat() const;
  engine::Size getSize() const { return size(); }
  const std::string& fileName() const { return fileName_; }
  bool isSameName(std::string_view name) const { return fileName_ == name; }
  engine::Color getPixel(int /*x*/, int /*y*/) const { return {0, 0, 0, 0}; }
  void setPositionUI(std::string_view layoutName);

  void update(float seconds) override;

  static inline int st_num_of_objects = 0;

 private:
  engine::PicturePtr frame(int index) const;
  void animate(const Sequence& indices);

  std::string fileName_;
  DataMovie* movie_ = nullptr;
  engine::TaskId animation_ = 0;
  std::function<void()> onEnd_;
  std::function<void(int)> onFrame_;
};

}  // namespace pell
