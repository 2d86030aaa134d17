// The wording that the video offers share.
#pragma once

#include "core/text/TextId.h"

namespace pell::Text {
inline constexpr TextId WatchVideo{120};
}
