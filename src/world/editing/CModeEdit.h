// The mode in which decorations are dragged to other blocks. No screen enters it.
#pragma once

#include <string_view>

#include "world/modes/CMode.h"

namespace pell {

class CModeEdit : public CMode {
 public:
  void start() override;
  void clear() override;

  // Scrolls the camera while a decoration is dragged near an edge of the screen.
  void autoScroll();
  // How far one such scroll moves the ground, for a finger at a point of the scene.
  static engine::Point edgeScroll(engine::Point finger);

  bool swapDeco(unsigned /*uid*/) { return true; }
  bool swapInventory(unsigned /*uid*/) { return true; }
  bool canChangeMode() const { return true; }
  void Update(float /*seconds*/) {}
  void onUIDecoOK() {}
  void onUIDecoRotate() {}
  void onUIDecoInventory() {}
  void onUIDecoSwap() {}
  void onUIDecoUpgrade() {}
  void deleteDeco() {}
  void OnDelete(std::string_view /*answer*/) {}
};

}  // namespace pell
