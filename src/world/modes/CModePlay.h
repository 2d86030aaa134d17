// The mode in which the game is played: it opens the store, keeps the customers coming, shows the
// economy's stock on the stands and hands touches to the touch controller.
#pragma once

#include <memory>
#include <string>

#include "world/modes/CMode.h"

namespace pell {

class CDeco;

// A window about one decoration, open over the world until the next touch.
class StatusWindow : public engine::Node {
 public:
  virtual void refresh() = 0;
};

class CModePlay : public CMode {
 public:
  void start() override;
  void clear() override;
  void update(float seconds) override;

  void loadStore();
  // Puts the player's goods of that uid on every stand of the goods type.
  void StartDisplay(unsigned uid, int goodsType);
  // Fills those stands to the ratio; with an amount above 0, the takings rise over each.
  void SetItemCount(unsigned uid, int goodsType, float ratio, const std::string& icon,
                    double amount);
  void setEnergyStatus(bool on);

  void onTouchesBegan(Touches touches) override;
  void onTouchesMoved(Touches touches) override;
  void onTouchesEnded(Touches touches) override;
  void onTouchesCancelled(Touches touches) override;

  void ShowStatus(std::shared_ptr<StatusWindow> window);  // in place of the open one
  void AddMakingStatus(float x, float y, unsigned decoSid, unsigned itemUid, float elapsed,
                       float total);
  void AddDecoStatus(float x, float y, unsigned decoSid);
  void AddPetStatus() { RemoveStatus(); }
  void RemoveStatus();
  StatusWindow* GetStatus() const { return status_.get(); }
  void UIRefresh();

  void SelectDeco() {}
  void SetBuildItem(CDeco*, unsigned, int, int) {}
  void EndDisplay() {}
  void ResetOrderBalloon(unsigned /*goodsType*/) {}
  void ShowOfflineBonus() {}

 private:
  std::shared_ptr<StatusWindow> status_;
};

}  // namespace pell
