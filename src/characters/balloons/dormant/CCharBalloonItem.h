// A carousel of the goods in a cart, one a second, each with its count. No character shows one.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

namespace pell {

class UICount;

class CCharBalloonItem : public engine::Node {
 public:
  CCharBalloonItem();

  // `bonus` of the `count` were free.
  void AddItem(unsigned uid, int grade, int count, int bonus);
  void setLastItem();
  void Clear();

 private:
  struct Entry {
    unsigned uid;
    int grade;
    int count;
    int bonus;
  };

  void show(size_t index);

  std::vector<Entry> entries_;
  size_t shown_ = 0;
  std::shared_ptr<engine::Sprite> icon_;
  std::shared_ptr<UICount> counter_;
};

}  // namespace pell
