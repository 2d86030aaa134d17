// The gift guest, who wanders about with a present over its head until the player takes it, and the
// tip guest, who brings a line of text as well.
#pragma once

#include "characters/guests/CCharGuest.h"

namespace pell {

class CCharBalloonTip;
class SpecialGuestTalkBoxUI;

class CCharEventGuest : public CCharGuest {
 public:
  CCharEventGuest();

  void Init() override;
  void onRemove() override;
  void onEndAi(CAi& state) override;
  void beginVisit() override;
  // A guest that is hit leaves.
  bool hit(engine::Point point) override;
  void clearBalloon() override;

  // Comes in only after `seconds`.
  void SetData(int kind, const std::string& text, float seconds);
  void SetTalkBox(bool show);
  // The player has taken the present.
  void OnStoreOut();
  virtual void showTip() {}
  virtual void hitBalloon() {}

 protected:
  void onEndErrand(CAi& state) override;

  int kind_ = 0;
  std::string text_;
  std::shared_ptr<CCharBalloonTip> tip_;

 private:
  void leave();

  std::shared_ptr<SpecialGuestTalkBoxUI> talkBox_;
  bool touchable_ = false;
};

class CCharTipGuest : public CCharEventGuest {
 public:
  void SetData(int kind, const std::string& text);
  bool hasShorCut() const { return kind_ == 0; }
  void showTip() override;
};

}  // namespace pell
