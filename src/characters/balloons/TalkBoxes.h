// The two bubbles that can be tapped like buttons. Each holds its own layout and starts hidden.
#pragma once

#include "ui/base/CGameUI.h"

namespace pell {

struct EmployeeData;
enum class BuffState;

// The gift guest's present.
class SpecialGuestTalkBoxUI : public CGameUI {
 public:
  SpecialGuestTalkBoxUI();

  void setSpecial(bool special) { special_ = special; }
  // Called once the player has taken the present.
  void SetOutCallBack(std::function<void()> callback) { onOut_ = std::move(callback); }
  void OnGetButton();

 private:
  std::function<void()> onOut_;
  bool special_ = false;
};

// Shows an employee's buff as ready, running or cooling down, and counts its seconds.
class EmployeeTalkBoxUI : public CGameUI {
 public:
  EmployeeTalkBoxUI();

  // None hides the bubble.
  void Init(EmployeeData* employee);
  void Update(BuffState shown);
  void OnUseBuffButton();
  void update(float seconds) override;

 private:
  void tick();

  EmployeeData* employee_ = nullptr;
  float elapsed_ = 0;
};

}  // namespace pell
