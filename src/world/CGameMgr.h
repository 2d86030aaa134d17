// The root node of the store world. It holds the ground, the effect layers and the current mode,
// and steps the characters and the decorations at a fixed rate whatever the display does.
#pragma once

#include <map>
#include <memory>

#include "core/Singleton.h"
#include "engine/scene/Node.h"

namespace pell {

class CMode;
class CModePlay;
struct TouchSet;

enum class GameMode { None = 0, Play = 1, Edit = 2 };

class CGameMgr : public engine::Node, public Singleton<CGameMgr> {
 public:
  // Our top bar, with the theme's progress and the income under it, is taller than the band that
  // the camera was laid out for: the store sits this much lower, so that its back wall shows.
  static constexpr float UnderTheTopBar = 60;

  // Assembles the world and starts the play mode, which builds the current theme's store.
  bool initialize();
  // Puts the world into the part of the play screen that the panels leave free.
  void attachTo(engine::Node& frame, int z = 0);
  void update(float seconds) override;

  void setMode(GameMode mode);
  bool isMode(GameMode mode) const { return modeId_ == mode; }
  CMode* getMode() const { return mode_; }
  CModePlay* playMode() const;  // none unless it is the current mode
  void Reset();                 // to no mode
  // Takes the world apart, which the play frame would otherwise keep alive.
  void clear();

  void setBGColor(engine::Color color);  // the first colour stays

  // Passed on to the current mode.
  void onTouchesBegan(TouchSet touches);
  void onTouchesMoved(TouchSet touches);
  void onTouchesEnded(TouchSet touches);
  void onTouchesCancelled(TouchSet touches);

 private:
  std::map<GameMode, std::shared_ptr<CMode>> modes_;
  CMode* mode_ = nullptr;
  GameMode modeId_ = GameMode::None;
  float owedSeconds_ = 0;
};

}  // namespace pell
