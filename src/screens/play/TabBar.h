// The six tabs along the bottom of the play screen, with their locks and notice dots. The play
// frame binds their buttons.
#pragma once

#include "ui/base/LayoutAccess.h"

namespace pell {

enum class Tab { Decorate, Products, Stores, Staff, Regulars, Shop };

class TabBar : public LayoutView {
 public:
  // Every tab starts locked.
  explicit TabBar(engine::Node& layout);

  void showTitles();
  void highlight(Tab tab);
  void showNotices();
  void unlock(Tab tab) { setLocked(tab, false); }
  void unlockAll();

 private:
  void setLocked(Tab tab, bool locked);
};

}  // namespace pell
