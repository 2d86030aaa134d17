// The base of every figure on the ground. It walks in local units, plays named actions, and runs
// one AI state at a time; subclasses choose the next state when one ends.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "characters/CharTypes.h"
#include "engine/scene/Node.h"
#include "world/Grid.h"

namespace pell {

class CAi;
class CCharBalloon;
class CCharMovie;
struct DataChar;

class CChar : public engine::Node {
 public:
  CChar();
  ~CChar() override;

  virtual void setData(const DataChar* data);
  virtual void Init() {}
  virtual void Update(float step);
  // The manager's last word to a character before it deletes it.
  virtual void onRemove() {}

  const DataChar* getData() const { return data_; }
  unsigned getUID() const;
  CharType getType() const { return type_; }
  void setType(CharType type) { type_ = type; }
  virtual bool loaded() const;
  virtual void Pause(bool paused) { paused_ = paused; }
  bool isPaused() const { return paused_; }

  // AI. A state that is set waits until the running one has finished.
  virtual void UpdateAi(float step);
  virtual void setAi(std::shared_ptr<CAi> state);
  template <class State, class... Args>
  void queueAi(Args&&... args) {
    setAi(std::make_shared<State>(std::forward<Args>(args)...));
  }
  void ClearAi();
  CAi* getCurrentAi() const { return currentAi_.get(); }
  CAi* getNextAi() const { return nextAi_.get(); }
  bool hasAi() const { return currentAi_ || nextAi_; }
  bool isSameAi(std::string_view name) const;
  // The running state's name; empty without one.
  std::string_view getAiName() const;
  virtual void onEndAi(CAi&) {}
  virtual void gotoOut() {}

  // Place.
  engine::Point getLocalPoint() const { return local_; }
  void setLocalPoint(engine::Point local);
  void setLocalPointX(float x) { setLocalPoint({x, local_.y}); }
  void setLocalPointY(float y) { setLocalPoint({local_.x, y}); }
  engine::Point getLocalToWorld() const;
  Block getBlockPoint() const { return block_; }
  virtual int getBlock() const { return StoreGrid::indexOf(block_); }
  virtual void setBlockPoint(Block block);
  void setBlockPointX(int x) { setBlockPoint({x, block_.y}); }
  void setBlockPointY(int y) { setBlockPoint({block_.x, y}); }
  bool isInStore() const;
  // Takes the depth of where it stands.
  virtual void sort();
  static engine::Point BlockToPoint(Block block) {
    return {BlockToPointX(block), BlockToPointY(block)};
  }
  static float BlockToPointX(Block block);
  static float BlockToPointY(Block block);
  // A coordinate off the store's grid is -1.
  static Block PointToBlock(engine::Point point) {
    return {PointToBlockX(point), PointToBlockY(point)};
  }
  static int PointToBlockX(engine::Point point);
  static int PointToBlockY(engine::Point point);

  // Walking.
  float getSpeed() const;
  virtual void Move(engine::Point step);
  void MoveAlong(Direction direction, float seconds);
  void MoveUp(float seconds) { MoveAlong(Direction::BackRight, seconds); }
  void MoveDown(float seconds) { MoveAlong(Direction::FrontLeft, seconds); }
  void MoveLeft(float seconds) { MoveAlong(Direction::BackLeft, seconds); }
  void MoveRight(float seconds) { MoveAlong(Direction::FrontRight, seconds); }

  // Looks.
  Direction getDirection() const { return direction_; }
  virtual void setDirection(Direction direction);
  const std::string& getAction() const { return action_; }
  virtual void setAction(std::string_view action);
  // A movie that doesn't repeat has ended.
  virtual void onEndAction() {}
  virtual void onEndAction(const char* /*action*/) {}
  CCharMovie& getMovie() const { return *movie_; }
  engine::Rect getRect() const;
  virtual float getEmotionPointY() const;
  // `point` is in the ground's space.
  virtual bool hit(engine::Point point);

  // Balloons and the effect over the head.
  virtual void showSpeak(const std::string& text, float seconds, bool pause);
  virtual void showEmotion(Emotion emotion);
  virtual void showIcon(std::string_view picture, float seconds);
  virtual void showQuestion(int kind, const std::string& title, const std::string& first,
                            const std::string& second);
  virtual void showTalk(int kind, const std::string& text, int tag, float seconds);
  virtual void clearBalloon();
  bool isShowSpeak() const;
  bool isShowQuestion() const;
  void onQuestion(int answer);
  // An empty name only removes the earlier effect.
  void addOverHeadEffect(std::string_view movie, bool rise = false, bool notify = false);
  void removeOverHeadEffect() { addOverHeadEffect({}); }
  void onEndSkillEffect();

 protected:
  void keepData(const DataChar* data) { data_ = data; }
  void dropBalloon();
  // Has the manager delete this character at the end of the step.
  void vanish();

 private:
  CharType type_ = CharType::Customer;
  const DataChar* data_ = nullptr;
  std::shared_ptr<CCharMovie> movie_;
  std::string action_;
  std::shared_ptr<CAi> currentAi_;
  std::shared_ptr<CAi> nextAi_;
  engine::Point local_;
  Block block_;
  Direction direction_ = Direction::FrontLeft;
  std::shared_ptr<CCharBalloon> balloon_;
  engine::NodePtr overHeadEffect_;
  bool paused_ = false;
};

}  // namespace pell
