// One layer of a clerk's figure, with a movie for the front view and one for the back.
#pragma once

#include "engine/scene/Node.h"

namespace pell {

class CMoviePlay;
struct DataParts;

class CCharParts : public engine::Node {
 public:
  CCharParts();

  void setData(const DataParts* data);
  void setData(unsigned pid);
  const DataParts* getData() const { return data_; }
  void resetData() { data_ = nullptr; }

  void setAni(const std::string& front, const std::string& back);
  void setDirection(bool front, bool mirror);
  void drawParts();
  void resetFrame();
  engine::Rect getRect() const;
  bool loaded() const;

 private:
  const DataParts* data_ = nullptr;
  bool front_ = true;
  std::string frontMovie_;
  std::string backMovie_;
  std::shared_ptr<CMoviePlay> movie_;
};

}  // namespace pell
