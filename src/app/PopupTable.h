// Which class stands behind each id of the popup registry.
#pragma once

#include <memory>

#include "ui/popup/Popup.h"

namespace pell {

class CGameUI;

std::shared_ptr<CGameUI> createPopup(Popup id);

}  // namespace pell
