// Switches between the game's screens, and runs the first update of every engine frame.
#pragma once

#include "core/Singleton.h"
#include "core/frame/CFrame.h"
#include "core/frame/dormant/KitPopupLists.h"

namespace pell {

class CFrameMgr : public Singleton<CFrameMgr>, public KitPopupLists {
 public:
  enum class eFRAME_TYPE { None = 0, Loading = 2, Play = 3 };
  using Factory = std::function<std::shared_ptr<CFrame>(eFRAME_TYPE)>;

  // Starts with the loading frame.
  bool initialize(Factory factory);
  void Change(eFRAME_TYPE kind);
  std::shared_ptr<CFrame> CreateFrame(eFRAME_TYPE kind) const;
  void stopUpdates() { updates_.reset(); }

  eFRAME_TYPE frameType() const { return kind_; }
  CFrame* frame() const { return frame_.lock().get(); }

  // No screen asks for these two. What they do to the world is handed in.
  struct WorldHooks {
    std::function<void()> wakeUp = [] {};
    std::function<void()> refresh = [] {};
  };
  void setWorldHooks(WorldHooks hooks) { world_ = std::move(hooks); }
  void WakeUpTime(int /*secondsAsleep*/) const { world_.wakeUp(); }
  void RefreshGame() const { world_.refresh(); }

 private:
  void update(float seconds);

  Factory factory_;
  WorldHooks world_;
  eFRAME_TYPE kind_ = eFRAME_TYPE::None;
  std::weak_ptr<CFrame> frame_;  // its scene owns it
  std::shared_ptr<void> updates_;
};

}  // namespace pell
