// The second balloon of a stand that makes its goods: what is being made, and how far along it is.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

namespace pell {

class CMoviePlay;
class UIProgress;
class UITimeLabel;

class UIStatusBalloon : public engine::Node {
 public:
  enum class Status { Making, Done, Failed, Help, OpenStock };

  UIStatusBalloon();

  void reset() { setVisible(false); }
  void setStatus(Status status, std::string_view text = {});
  void setHelp(std::string_view text) { setStatus(Status::Help, text); }
  std::string getHelpFriend() const { return {}; }
  void setItem(unsigned itemUid, int index);
  void setIcon(std::string_view name);
  void setProgress(float now, float max);
  void addProgress(float amount);
  void setProgressVisible(bool visible);
  // Shows the seconds; `Update` then counts them down by the game clock.
  void setTime(int seconds);
  void Update(float seconds);
  float height() const;

  // `point` is in the space of the balloon's parent, or of the parent of `carrier`.
  bool hit(engine::Point point) const;
  bool hit(const engine::Node& carrier, engine::Point point) const;

 private:
  std::shared_ptr<engine::Sprite> background_;
  std::shared_ptr<engine::Sprite> icon_;
  std::shared_ptr<UIProgress> progress_;
  std::shared_ptr<UITimeLabel> time_;
  std::shared_ptr<CMoviePlay> statusIcon_;
  long endTime_ = 0;
  int remaining_ = 0;
};

}  // namespace pell
