// One picture of a decoration, chosen from its record by the view.
#pragma once

#include "engine/scene/Node.h"

namespace pell {

class CMoviePlay;
struct DataLayer;

class CDecoLayer : public engine::Node {
 public:
  explicit CDecoLayer(const DataLayer* data);

  void Clear();
  void setDirection(bool front, bool mirrored);
  void setFront(bool front) { setDirection(front, false); }
  void setFlip(bool mirrored);
  void setSequence(const std::vector<int>& sequence);
  bool compareSeq(const std::vector<int>& sequence) const { return sequence == sequence_; }
  void setColor(engine::Color color) { setTint(color); }
  bool loaded() const;
  const std::shared_ptr<CMoviePlay>& getMoviePlay() const { return picture_; }

  // The whole frame, and the part of it that isn't blank.
  engine::Size getOriginalSize() const;
  engine::Size getRenderSize() const { return drawnPart().size(); }
  engine::Point getRenderOffset() const { return drawnPart().origin(); }

  // The latter again, in the layer's space.
  engine::Rect getRenderRect() const;

 private:
  engine::Rect drawnPart() const;
  void show(const std::string& name);

  const DataLayer* data_;
  std::shared_ptr<CMoviePlay> picture_;
  std::vector<int> sequence_;
};

}  // namespace pell
