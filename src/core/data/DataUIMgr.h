// The named rectangles by which balloons and code-built widgets are placed.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/base/Geometry.h"

namespace pell {

class DataUIMgr : public Singleton<DataUIMgr> {
 public:
  bool load();
  void setUI(std::string name, engine::Rect rect) { rects_[std::move(name)] = rect; }
  // An unknown name is a recorded miss and an empty rectangle.
  engine::Rect getUI(std::string_view name) const;
  engine::Point getPosition(std::string_view name) const { return getUI(name).origin(); }
  engine::Size getSize(std::string_view name) const { return getUI(name).size(); }

  // The rectangle's origin, measured from that corner or edge of the window.
  engine::Point getLeftBottomSidePoint(std::string_view name) const { return getPosition(name); }
  engine::Point getRightBottomSidePoint(std::string_view name) const;
  engine::Point getLeftTopSidePoint(std::string_view name) const;
  engine::Point getRightTopSidePoint(std::string_view name) const;
  engine::Point getCenterTopSidePoint(std::string_view name) const;
  engine::Point getCenterBottomSidePoint(std::string_view name) const;

 private:
  std::map<std::string, engine::Rect, std::less<>> rects_;
};

}  // namespace pell
