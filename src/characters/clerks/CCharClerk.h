// An employee behind a checkout counter. It has no AI: the counter places and turns it.
#pragma once

#include "characters/CChar.h"

namespace pell {

class CCharClerkMovie;
class CDeco;
class EmployeeTalkBoxUI;
struct EmployeeData;

class CCharClerk : public CChar {
 public:
  CCharClerk();

  void setData(const DataChar* data) override;
  void Update(float step) override;
  void onRemove() override;
  void setDirection(Direction direction) override;
  bool hit(engine::Point point) override;
  float getEmotionPointY() const override;
  bool loaded() const override;

  void setParts(unsigned pid);
  unsigned getParts(int slot) const;

  // Called by the counter; none detaches.
  void attachDeco(CDeco* deco);
  CDeco* getAttachDeco() const { return deco_.lock().get(); }
  unsigned getDecoSID() const { return decoSid_; }
  void setDecoSID(unsigned sid) { decoSid_ = sid; }
  bool isStateCheckout() const;

  // Buffs are used from the staff panel, so the clerk's own bubble stays hidden.
  void SetTalkBox(bool show, EmployeeData* employee);
  void UpdateTalkBox(int) {}
  void EnableSweat(bool) {}
  void onStartCheckOut() {}
  void setClerkName(const std::string&) {}
  void setEnergyStatus(bool) {}

  void Building(double seconds);
  void BuildComplete() { built_ = true; }
  bool isBuilt() const { return built_; }
  void showCircle(bool show);
  void showBadgeBalloon(std::string_view picture);
  void removeBadgeBalloon();

 private:
  unsigned decoSid_ = 0;
  std::weak_ptr<CDeco> deco_;
  bool built_ = true;
  std::shared_ptr<CCharClerkMovie> figure_;
  engine::NodePtr circle_;
  engine::NodePtr badgeBalloon_;
  std::shared_ptr<EmployeeTalkBoxUI> talkBox_;
};

}  // namespace pell
