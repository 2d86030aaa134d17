// The rows of the kit's pages, one for a kind of goods and one for a quest, each with a gauge and a
// countdown; and the panels that head their lists.
#pragma once

#include "ui/balloon/UIProgress.h"
#include "ui/kit/CButton.h"
#include "world/kit/CQuest.h"

namespace pell {

class CGoods;

class SlotRow : public engine::Node {
 protected:
  SlotRow();

  // Drops the details of what the row showed before, and adds a gauge for so many seconds.
  void beginDetails(float gaugeX, double seconds);
  void showProgress(double runSeconds, double leftSeconds);
  void showStopped();

  engine::NodePtr menu_;
  engine::NodePtr details_;
  std::shared_ptr<engine::Label> countdown_;

 private:
  UIProgress::Ptr gauge_;
};

class CGoodsUI : public SlotRow {
 public:
  CGoodsUI();
  static std::shared_ptr<CGoodsUI> create(const CGoods* goods);

  void setGoods(const CGoods* goods);
  void onBtnStart() { start(); }
  void onBtnUpgrade() {}
  void start();
  void stop();
  void update(float seconds) override;

 private:
  CGoods* goods() const;  // looked up, because the goods manager may drop it

  unsigned uid_ = 0;
};

class CGoodsPanel : public engine::Node {};

class CQuestUI : public SlotRow {
 public:
  CQuestUI();
  static std::shared_ptr<CQuestUI> create(CQuestMgr::QuestPtr quest);

  void setQuest(CQuestMgr::QuestPtr quest);
  void refresh();
  void onBtnUpgrade();
  void start();
  void stop();
  void update(float seconds) override;

 private:
  void addUpgradeButton();

  CQuestMgr::QuestPtr quest_;
  CButton::Ptr slot_;
  engine::NodePtr icon_;
  std::shared_ptr<engine::Label> level_;
  std::shared_ptr<engine::Label> reward_;
  std::shared_ptr<engine::Label> price_;
};

// Keeps one quest's automatic values. It has no children to show them with.
class CQuestPanel : public engine::Node {
 public:
  static auto create() { return engine::create<CQuestPanel>(); }

  void setQuest(unsigned uid) { setQuest(CQuestMgr::getInstance().getQuest(uid)); }
  void setQuest(CQuestMgr::QuestPtr quest) { quest_ = std::move(quest); }
  double autoAmount() const { return quest_ ? quest_->data().autoAmount : 0; }
  int autoCount() const { return quest_ ? quest_->data().autoCount : 0; }
  void onBtnCoin() {}
  void onBtnRuby() {}

 private:
  CQuestMgr::QuestPtr quest_;
};

}  // namespace pell
