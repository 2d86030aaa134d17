// The drawing of a decoration: its picture layers and the shelves between them, turned as one.
// Opacity and tint reach all of them as they do any node's children.
#pragma once

#include "engine/scene/Node.h"
#include "world/Grid.h"

namespace pell {

class CDecoLayer;
class CDecoShelf;
struct DataDeco;

class CDecoStructure : public engine::Node {
 public:
  enum class Parts { All, LayersOnly };

  // Replaces what it holds by the record's parts, each at the z of its id.
  void build(const DataDeco& data, Parts parts = Parts::All);
  void Clear();
  void addLayer(std::shared_ptr<CDecoLayer> layer, int z);
  void addShelf(std::shared_ptr<CDecoShelf> shelf, int z);
  CDecoLayer* getLayer(int index) const;
  CDecoShelf* getShelf(int index) const;
  const std::vector<std::shared_ptr<CDecoLayer>>& layers() const { return layers_; }
  const std::vector<std::shared_ptr<CDecoShelf>>& shelves() const { return shelves_; }

  void setDirection(Direction direction);
  void setFlip(bool mirrored, bool front);
  void setSequence(const std::vector<int>& sequence);
  void setColor(engine::Color color) { setTint(color); }
  void runFade(float seconds, bool out);
  void Update(float seconds);
  bool loaded() const;

  engine::Size getOriginalSize() const;
  // The box around what the layers really draw, in the structure's space.
  engine::Rect getRenderRect() const;
  bool hitPixel(engine::Point point) const;
  // The canvas batches by texture by itself.
  void setBatchNode(engine::Node* /*batch*/) {}

 private:
  std::vector<std::shared_ptr<CDecoLayer>> layers_;
  std::vector<std::shared_ptr<CDecoShelf>> shelves_;
};

}  // namespace pell
