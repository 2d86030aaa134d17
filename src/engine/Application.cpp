/*
 * Owns the one installed application until `install` replaces it with another or with null.
 */
#include "engine/Application.h"

namespace engine {
namespace {
std::unique_ptr<Application> installed;
}

void Application::install(std::unique_ptr<Application> application) {
  installed = std::move(application);
}

Application* Application::current() { return installed.get(); }

}  // namespace engine
