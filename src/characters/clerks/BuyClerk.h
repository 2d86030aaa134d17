// A hired clerk: its name, and the parts that it owns and wears.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace pell {

namespace PartsSlot {
constexpr int Head = 1;
constexpr int Body = 2;
}  // namespace PartsSlot

class BuyClerk {
 public:
  BuyClerk(unsigned uid, std::string name) : uid_(uid), name_(std::move(name)) {}

  unsigned getUID() const { return uid_; }
  const std::string& getName() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  void addParts(unsigned pid);
  bool IsHave(unsigned pid) const;
  void setWear(int slot, unsigned pid);
  const std::map<int, unsigned>& getWear() const { return worn_; }
  // Sums the points of the worn parts.
  void initPoint();
  int getPoint() const { return point_; }

  int getBadge() const { return badge_; }  // 0 for none
  void setBadge(int badge) { badge_ = badge; }

 private:
  unsigned uid_;
  std::string name_;
  std::vector<unsigned> owned_;
  std::map<int, unsigned> worn_;  // by slot
  int badge_ = 0;
  int point_ = 0;
};

}  // namespace pell
