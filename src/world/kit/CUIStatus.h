// Small windows that tell what a stand holds or how long its goods take to make. They open at a
// point given from the top left of the screen.
#pragma once

#include "ui/balloon/UIProgress.h"
#include "ui/balloon/UITimeLabel.h"
#include "world/modes/CModePlay.h"

namespace pell {

class CUIStatus : public StatusWindow {
 public:
  CUIStatus();

  void InitWithSize(float x, float y, float /*width*/, float /*height*/) { SetUIPosition(x, y); }
  void InitWithBG(float x, float y, std::string_view picture);
  float GetBGWidth() const { return background_ ? background_->size().width : 0; }
  float GetBGHeight() const { return background_ ? background_->size().height : 0; }

  virtual void Update(float /*seconds*/) {}
  virtual void Close();
  virtual void Refresh() {}
  // Keeps the background on the screen, on the side of the point that has more room.
  virtual void SetUIPosition(float x, float y);

  void update(float seconds) final { Update(seconds); }
  void refresh() final { Refresh(); }

 protected:
  // The parts that both windows open with, at the rectangles named `prefix` + "_item...".
  void addItem(const std::string& prefix, std::string name, std::string_view icon, int grade);
  void addBar(const std::string& picture, std::string_view layoutName, float now, float max);

  engine::NodePtr content_;
  UIProgress::Ptr bar_;

 private:
  engine::NodePtr menu_;
  engine::NodePtr background_;
};

class CUIDecoStatus : public CUIStatus {
 public:
  // None for a stand without goods.
  static std::shared_ptr<CUIDecoStatus> create(float x, float y, unsigned decoSid);

  bool InitStatus(unsigned decoSid);
  void SetCount();
  void Update(float seconds) override;

 private:
  std::weak_ptr<CDeco> stand_;
  std::shared_ptr<engine::Label> count_;
};

class CUIMakingStatus : public CUIStatus {
 public:
  // None for an item without a licence.
  static std::shared_ptr<CUIMakingStatus> create(float x, float y, unsigned decoSid,
                                                 unsigned itemUid, float elapsed, float total);

  bool InitStatus(unsigned decoSid, unsigned itemUid, float elapsed, float total);
  void Update(float seconds) override;
  void SetQuickEvent(bool onSale);
  void OnCashConfirm(std::string_view answer);
  void setPrice() {}

 private:
  void showTime();

  UITimeLabel::Ptr timeLeft_;
  engine::NodePtr eventMark_;
  float elapsed_ = 0;
  float total_ = 0;
};

}  // namespace pell
