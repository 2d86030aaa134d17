/*
 * Starts the engine's services in a fixed order, hands them out through free functions and ends
 * them in reverse. The functions find them through one global pointer, which is set before the
 * first service starts and cleared after the last reset, so services can reach each other while
 * starting and ending. A step moves the clock, runs the director and then commits what was
 * written.
 */
#include "engine/Runtime.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/base/Misses.h"
#include "engine/graphics/Pictures.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/system/Audio.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Http.h"
#include "engine/system/Preferences.h"
#include "engine/text/Fonts.h"

namespace engine {
namespace {

// In the order they start, and each may use those before it. Whatever has a worker that posts to
// the director comes after the director, and so ends before it.
struct RunningServices {
  explicit RunningServices(RuntimeOptions given) : options(std::move(given)) {}

  RuntimeOptions options;
  // Optional, so that each service can be started and ended on its own while `running` is set.
  std::optional<Clock> clock;
  std::optional<Files> files;
  std::optional<Preferences> preferences;
  std::optional<Director> director;
  std::optional<Pictures> pictures;
  std::optional<Fonts> fonts;
  std::optional<Layouts> layouts;
  std::optional<Audio> audio;
  std::optional<Http> http;
};

RunningServices* running = nullptr;

// Catches only a missing Runtime. The functions below don't test their optional, so a starting
// service may ask only for those started before it.
RunningServices& services() {
  if (!running) {
    std::fputs("The engine is used while no Runtime lives.\n", stderr);
    std::abort();
  }
  return *running;
}

}  // namespace

struct Runtime::Services : RunningServices {
  explicit Services(RuntimeOptions given) : RunningServices(std::move(given)) {
    // Thrown before `running` is touched. The destructor doesn't run for a constructor that
    // throws, so the living Runtime keeps its pointer.
    if (running) throw std::logic_error("only one Runtime may live at a time");
    running = this;
  }
  // Done by hand because the members' own destruction comes after this body, when `running` is
  // already null and a service could no longer reach another.
  ~Services() {
    http.reset();
    audio.reset();
    layouts.reset();
    fonts.reset();
    pictures.reset();
    director.reset();
    preferences.reset();
    files.reset();
    running = nullptr;
  }
};

Runtime::Runtime(RuntimeOptions options)
    : services_(std::make_unique<Services>(std::move(options))) {
  // The record is global and outlasts a Runtime, so each new one starts it empty.
  forgetMisses();
  const RuntimeOptions& given = services_->options;
  services_->clock.emplace(given.virtualClock);
  services_->files.emplace(given.home, given.dataFolders);
  services_->preferences.emplace();
  services_->director.emplace(given.frame);
  services_->pictures.emplace();
  services_->fonts.emplace();
  services_->layouts.emplace();
  services_->audio.emplace();
  services_->http.emplace();
}

Runtime::~Runtime() {
  // The application and the scene end first, so that what they save while ending is still
  // committed and flushed. The services themselves go after this body.
  Application::install(nullptr);
  director().end();
  preferences().commit();
  files().flush();
}

bool Runtime::exists() { return running != nullptr; }

const RuntimeOptions& Runtime::options() { return services().options; }

void Runtime::step(float seconds) {
  // The clock moves first so that the director's step sees the new time. Preferences commit before
  // files, so that any file they write joins the same batch.
  wallClock().advance(seconds);
  director().step(seconds);
  preferences().commit();
  files().commit();
}

Clock& wallClock() { return *services().clock; }
Files& files() { return *services().files; }
Preferences& preferences() { return *services().preferences; }
Director& director() { return *services().director; }
Pictures& pictures() { return *services().pictures; }
Fonts& fonts() { return *services().fonts; }
Layouts& layouts() { return *services().layouts; }
Audio& audio() { return *services().audio; }
Http& http() { return *services().http; }

}  // namespace engine
