// One state of a character's behaviour. It runs in the world's fixed steps until it ends itself.
#pragma once

#include <memory>
#include <string_view>

namespace pell {

class CChar;

namespace AiName {
constexpr std::string_view Move = "AiMove";
constexpr std::string_view StoreIn = "AiStoreIn";
constexpr std::string_view Tour = "AiTour";
constexpr std::string_view FindItem = "AiFindItem";
constexpr std::string_view MoveAtDeco = "AiMoveAtDeco";
constexpr std::string_view GetItem = "AiGetItem";
constexpr std::string_view FindCheckOut = "AiFindCheckOut";
constexpr std::string_view FindCook = "AiFindCook";
constexpr std::string_view Cook = "AiCook";
constexpr std::string_view FindChair = "AiFindChair";
constexpr std::string_view Sit = "AiSit";
constexpr std::string_view FindEatTable = "AiFindEatTable";
constexpr std::string_view Eat = "AiEat";
constexpr std::string_view FindDoor = "AiFindDoor";
constexpr std::string_view StoreOut = "AiStoreOut";
constexpr std::string_view Passerby = "AiPasserby";
constexpr std::string_view MoveByOutSide = "AiMoveByOutSide";
constexpr std::string_view TourByOutSide = "AiTourByOutSide";
constexpr std::string_view OutByOutSide = "AiOutByOutSide";
constexpr std::string_view Delay = "AiDelay";
constexpr std::string_view Success = "AiSuccess";
constexpr std::string_view Attack = "AiAttack";
constexpr std::string_view AttackRich = "AiAttackRich";
constexpr std::string_view FindItemShortCut = "AiFindItemShortCut";
constexpr std::string_view FindItemType = "AiFindItemType";
}  // namespace AiName

class CAi : public std::enable_shared_from_this<CAi> {
 public:
  // `name` must outlive the state, as those of `AiName` do.
  explicit CAi(std::string_view name) : name_(name) {}
  virtual ~CAi() = default;
  CAi(const CAi&) = delete;
  CAi& operator=(const CAi&) = delete;

  virtual void Init() {}
  virtual void Update(float /*step*/) {}
  virtual void End() { finished_ = true; }
  // The owner has been put on another block, out of the way of new furniture.
  virtual void onDisplaced() {}

  std::string_view getName() const { return name_; }
  bool is(std::string_view name) const { return name_ == name; }
  bool isFinished() const { return finished_; }
  // Whether it ended without doing its job: no door, no way, no stand.
  bool failed() const { return failed_; }
  void setOwner(CChar* owner) { owner_ = owner; }

 protected:
  CChar& owner() const { return *owner_; }
  void fail() {
    failed_ = true;
    End();
  }

 private:
  std::string_view name_;
  CChar* owner_ = nullptr;
  bool finished_ = false;
  bool failed_ = false;
};

}  // namespace pell
