// Finding the named nodes of a layout.
#pragma once

#include "engine/scene/Node.h"

namespace pell {

// The node itself or its first descendant of that name, depth first. None when there is no such
// node or it is not a T.
template <class T = engine::Node>
T* getChildByName_Rozid(std::string_view name, engine::Node* node) {
  return node ? dynamic_cast<T*>(node->find(name)) : nullptr;
}

}  // namespace pell
