#include "app/PopupTable.h"

#include "ui/base/CGameUI.h"

namespace pell {

std::shared_ptr<CGameUI> createPopup(Popup id) {
  using engine::create;
  // clang-format off
  switch (id) {
    // Quests and themes.

    // Products, staff and regulars.

    // Rebirth and the safe.

    // Rewards and the shop.

    // Video offers.

    // The system's own.

    default: return nullptr;
  }
  // clang-format on
}

}  // namespace pell
