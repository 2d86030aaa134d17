// A headless engine for tests of the game's managers, which end with it.
#pragma once

#include "core/Singleton.h"
#include "engine/graphics/Pictures.h"
#include "support/TestRuntime.h"

namespace support {

class SingletonRuntime : public TestRuntime {
 public:
  using TestRuntime::TestRuntime;
  ~SingletonRuntime() { pell::destroyAllSingletons(); }

  // Registers a picture that has a size and no pixels.
  engine::PicturePtr picture(const std::string& name, engine::Size size = {20, 30}) {
    const auto made = std::make_shared<engine::Picture>(engine::Picture{.size = size});
    engine::pictures().add(name, made);
    return made;
  }
};

}  // namespace support
