/*
 * Shows goods and quests as rows with a gauge and a countdown. Filling a row clears details_ and
 * builds its parts anew, while the buttons on menu_ stay. In each frame update asks the goods or
 * quest for its times and either moves the gauge or, once the time is up, calls stop, which
 * collects the reward and sets the display to zero. The goods row keeps only a UID, the quest row
 * shares ownership of its quest.
 */
#include "world/kit/SlotRows.h"

#include "core/util/Format.h"
#include "core/util/Numbers.h"
#include "ui/kit/CSprite.h"
#include "ui/kit/Lettering.h"
#include "ui/kit/UITouch.h"
#include "world/goods/CGoodsMgr.h"
#include "world/kit/FittedIcon.h"

namespace pell {

using namespace engine;

namespace {

constexpr Color Bark{48, 21, 5};
constexpr Color NotBought{50, 50, 50};
constexpr Lettering Heading{26, KitCream, Align::Start};
constexpr Lettering Amount{18, KitCream, Align::Start, 5, Bark};
constexpr Lettering Clock{18, KitCream, Align::Middle, 5, Bark};
constexpr Lettering Price{25, White, Align::Middle, 2};
constexpr Lettering Gain{18, {255, 204, 102}, Align::Middle, 2};
constexpr Size AmountBox{80, 25};

std::string levelText(int level) { return "Lv." + std::to_string(level); }

}  // namespace

// The details are added after the menu and so are drawn over its buttons.
SlotRow::SlotRow() : menu_(add(UITouchMenu::create())), details_(add(create())) { startUpdates(); }

void SlotRow::beginDetails(float gaugeX, double seconds) {
  // Lets a row be filled again without leaving the old parts underneath. The caller must then set
  // countdown_ anew, since the old label goes too.
  details_->detachChildren();
  gauge_ =
      details_->add(UIProgress::create("quest_slot_gauge_f.png", "quest_slot_gauge_b.png", 0,
                                       static_cast<float>(seconds), UIProgress::Type::LeftToRight));
  gauge_->setX(gaugeX);
}

void SlotRow::showProgress(double runSeconds, double leftSeconds) {
  // The added second keeps the clock from reaching zero early: with 0.4 seconds left the text is
  // made from 1.4.
  countdown_->setText(timeToString(saturate(leftSeconds + 1)));
  gauge_->setNowValue(static_cast<float>(runSeconds));
}

void SlotRow::showStopped() {
  countdown_->setText(timeToString(0));
  gauge_->setNowValue(0);
}

CGoodsUI::CGoodsUI() {
  add(CSprite::create("goods_slot_panel.png"), -1);
  menu_->add(
      CButton::create(298, 0, "goods_btn_start.png", {}, {}, [this](MenuItem&) { onBtnStart(); }));
  menu_->add(CButton::create(400, 0, "goods_btn_upgrade.png", {}, {},
                             [this](MenuItem&) { onBtnUpgrade(); }));
}

std::shared_ptr<CGoodsUI> CGoodsUI::create(const CGoods* goods) {
  auto row = engine::create<CGoodsUI>();
  row->setGoods(goods);
  return row;
}

void CGoodsUI::setGoods(const CGoods* goods) {
  // A row given no goods stays empty, and its missing countdown_ later tells goods() so.
  if (!goods) return;
  uid_ = goods->getUID();
  beginDetails(106, goods->getSellingTime());
  Node& row = *details_;
  // The icon is a child of its frame, so its position counts from the frame and not from the row.
  row.add(CSprite::create(-200, 0, "quest_slot_icon.png"))
      ->add(fittedIcon(goods->geticon(), {28, 30}));
  Heading.write(row, goods->getName(), {-90, 11}, {140, 28});
  row.add(CSprite::create(-150, -15, "quest_auto_arrow.png"));
  Heading.write(row, levelText(goods->getLevel()), {-77, -18}, {120, 28});
  row.add(CSprite::create(2, 0, "coin_25.png"));
  Amount.write(row, "999.9A", {56, -5}, AmountBox);
  countdown_ = Clock.write(row, timeToString(saturate(goods->getSellingTime())), {180, 0});
}

CGoods* CGoodsUI::goods() const {
  // Looked up afresh on every call, so the row holds no pointer that could outlive the goods. The
  // result is null for an unfilled row or goods no longer owned, and callers have to check it.
  return countdown_ ? CGoodsMgr::getInstance().getMyGoods(uid_) : nullptr;
}

void CGoodsUI::start() {
  // A sale already under way is not started over.
  if (CGoods* shown = goods(); shown && !shown->isSelling()) shown->start();
}

void CGoodsUI::stop() {
  CGoods* shown = goods();
  // Without this check a row at rest would collect a reward.
  if (!shown || !shown->isSelling()) return;
  shown->stop();
  shown->reward();
  showStopped();
}

void CGoodsUI::update(float /*seconds*/) {
  const CGoods* shown = goods();
  // A row at rest is not redrawn and keeps what showStopped or setGoods last wrote.
  if (!shown || !shown->isSelling()) return;
  shown->isComplete() ? stop() : showProgress(shown->getRunTime(), shown->getLeftTime());
}

CQuestUI::CQuestUI() : slot_(menu_->add(CButton::create("quest_slot_panel.png"))) {
  // The whole slot is the button that starts the quest.
  slot_->setSelectedTarget([this](MenuItem&) { start(); });
}

std::shared_ptr<CQuestUI> CQuestUI::create(CQuestMgr::QuestPtr quest) {
  auto row = engine::create<CQuestUI>();
  row->setQuest(std::move(quest));
  return row;
}

void CQuestUI::setQuest(CQuestMgr::QuestPtr quest) {
  if (!quest) return;
  // Shared ownership keeps the quest alive for this row even if the manager clears its list.
  quest_ = std::move(quest);
  const DataQuest& data = quest_->data();
  beginDetails(121, data.time);
  Node& row = *details_;
  row.add(CSprite::create(-215, 0, "quest_slot_icon.png"));
  icon_ = row.add(fittedIcon(data.icon, {-215, 0}));
  Heading.write(row, data.text, {-90, 11}, {170, 28});
  row.add(CSprite::create(-166, -21, "quest_slot_arrow.png"));
  // This label, the reward and the price are written empty and get their text from refresh.
  level_ = Heading.write(row, "", {-107, -23}, {100, 28});
  row.add(CSprite::create(19, 0, "coin_25.png"));
  reward_ = Amount.write(row, "", {73, -5}, AmountBox);
  countdown_ = Clock.write(row, timeToString(0), {195, 0});
  addUpgradeButton();
  // Must follow addUpgradeButton, which creates the price label that refresh writes to.
  refresh();
  // A quest not yet bought cannot be started. update skips level 0, so the slot has to be disabled
  // here; once the quest is bought, the next frame enables it.
  slot_->setEnabled(quest_->getLevel() > 0);
}

void CQuestUI::addUpgradeButton() {
  const auto button =
      CButton::create(354, 0, "quest_slot_btn_upgrade.png", {}, "quest_slot_btn_upgrade_dis.png",
                      [this](MenuItem&) { onBtnUpgrade(); });
  // The button gets a menu of its own inside the details, so it is removed with them when the row
  // is filled again.
  details_->add(UITouchMenu::create({button}));
  button->setEnabled(false);
  button->add(CSprite::create(40, 49, "coin_34.png"));
  price_ = Price.write(*button, "", {106, 48});
  Gain.write(*button, "+" + money2String(quest_->data().charge), {103, 24});
}

void CQuestUI::refresh() {
  if (!quest_) return;
  // The icon stays dark until the quest is bought.
  icon_->setTint(quest_->getLevel() > 0 ? White : NotBought);
  level_->setText(levelText(quest_->getLevel()));
  reward_->setText(money2String(quest_->getReward()));
  price_->setText(money2String(quest_->getPrice()));
}

void CQuestUI::onBtnUpgrade() {
  if (!quest_) return;
  // Buying sets level 1 and each further press adds one. With a base price of 100, the price shown
  // goes from 100 at level 1 to 200 at level 2.
  quest_->getLevel() == 0 ? quest_->buy() : quest_->upgrade();
  refresh();
}

void CQuestUI::start() {
  // A second start would set the clock back, so a running quest is left alone.
  if (quest_ && !quest_->isPlaying()) quest_->start();
}

void CQuestUI::stop() {
  if (!quest_ || !quest_->isPlaying()) return;
  quest_->stop();
  // Resets the run only if it is complete, which update has checked before it calls this.
  quest_->reward();
  showStopped();
}

void CQuestUI::update(float /*seconds*/) {
  if (!quest_ || quest_->getLevel() < 1) return;
  // Set in every frame, so the slot opens again in the frame after a run has ended.
  slot_->setEnabled(!quest_->isPlaying());
  if (!quest_->isPlaying()) return;
  quest_->isComplete() ? stop() : showProgress(quest_->getRunTime(), quest_->getLeftTime());
}

}  // namespace pell
