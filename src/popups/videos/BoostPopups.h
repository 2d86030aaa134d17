// The offers of the two boosts, auto restock and the gem buff. Either is paid with a ticket, a
// video or a way of its own, and grows stronger the more it is used.
#pragma once

#include "ui/popup/PopupUI.h"

namespace pell {

struct ADRewardLevelUpInfo;
enum class Achievement;
enum class Video;

class BoostPopupUI : public DialogUI {
 protected:
  // Where the economy keeps a boost.
  struct Boost {
    TextId name;
    Video video;
    Achievement achievement;
    int& level;
    int& playCount;
    int& tickets;
  };

  virtual Boost boost() const = 0;
  virtual void describe(const ADRewardLevelUpInfo& level) = 0;
  virtual void start() = 0;

  const ADRewardLevelUpInfo* currentLevel() const;
  void countPlay();
  // Whether the boost is to be paid for: false while the last payment is still being honoured.
  bool beginGrant();
  void OnPlayButton();

 private:
  void onShow() override;
  void OnAdCompletedDelayTime();
};

class ADAutoDisplayPopupUI : public BoostPopupUI {
 public:
  void InitUI() override;

 private:
  Boost boost() const override;
  void describe(const ADRewardLevelUpInfo& level) override;
  void start() override;
  void OnUseButton();
};

class ADGemBuffPopupUI : public BoostPopupUI {
 public:
  void InitUI() override;

 private:
  Boost boost() const override;
  void describe(const ADRewardLevelUpInfo& level) override;
  void start() override;
  void OnBuyButton();
};

}  // namespace pell
