#include "desktop/DesktopGame.h"

#include <stdexcept>

#include "app/NativeEntry.h"
#include "core/Singleton.h"
#include "desktop/Environment.h"
#include "engine/Application.h"
#include "platform/JavaBridge.h"

using namespace engine;

namespace pell {

DesktopGame::DesktopGame(RuntimeOptions options) : lock_(options.home) {
  options.dataFolders.push_back(bakedDataFolder());
  runtime_.emplace(std::move(options));
  activity_ = std::make_shared<DesktopActivity>();
  JavaBridge::getInstance().setActivity(activity_);
  nativeEntry();
}

DesktopGame::~DesktopGame() {
  Application::install(nullptr);
  destroyAllSingletons();
  activity_.reset();
  runtime_.reset();
  // The scene ends with the runtime, and its nodes may have asked for a manager on their way out.
  destroyAllSingletons();
}

void DesktopGame::launch() {
  if (!Application::current()->launch()) throw std::runtime_error("the game could not start");
}

}  // namespace pell
