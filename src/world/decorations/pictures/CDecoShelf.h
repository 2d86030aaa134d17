// A spot on a stand where goods are shown, and the picture of them, which thins out as they sell.
#pragma once

#include "engine/scene/Node.h"

namespace pell {

class CGoods;
class CMoviePlay;
struct DataShelf;

class CDecoGoods : public engine::Node {
 public:
  CDecoGoods();

  void Clear() {}
  void SetGoods(const CGoods* goods);
  void SetCount(float ratio);
  void SetCount(int count, int capacity);
  void setFront(bool front);
  void setFlip(bool mirrored);
  void setColor(engine::Color color) { setTint(color); }
  // As the goods are seen: the picture's own, faded with the stand's pictures above it.
  int getOpacity() const;
  void Update(float seconds);
  void showCircle(bool show);
  bool loaded() const;
  const std::shared_ptr<CMoviePlay>& getMoviePlay() const { return picture_; }

 private:
  void redraw();
  void flipItem();

  std::shared_ptr<CMoviePlay> picture_;
  engine::NodePtr loadingCircle_;
  const CGoods* goods_ = nullptr;
  float ratio_ = 0;
  bool front_ = true;
  bool mirrored_ = false;
};

class CDecoShelf : public engine::Node {
 public:
  explicit CDecoShelf(const DataShelf* data);

  void Clear() { data_ = nullptr; }
  void SetGoods(const CGoods* goods) { goods_->SetGoods(goods); }
  void SetCount(float ratio) { goods_->SetCount(ratio); }
  void SetCount(int count, int capacity) { goods_->SetCount(count, capacity); }
  void setDirection(bool front, bool mirrored);
  void setColor(engine::Color color) { setTint(color); }
  int getOpacity() const { return goods_->getOpacity(); }
  void Update(float seconds) { goods_->Update(seconds); }
  bool loaded() const { return goods_->loaded(); }
  const std::shared_ptr<CMoviePlay>& getGoodsMoviePlay() const { return goods_->getMoviePlay(); }

 private:
  const DataShelf* data_;
  std::shared_ptr<CDecoGoods> goods_;
};

}  // namespace pell
