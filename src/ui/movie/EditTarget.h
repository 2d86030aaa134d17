// The node that a developer is placing by eye, whose position the debug console reports.
#pragma once

#include "core/Singleton.h"
#include "engine/scene/Node.h"

namespace pell {

struct EditTarget : Singleton<EditTarget> {
  std::weak_ptr<engine::Node> node;
};

}  // namespace pell
