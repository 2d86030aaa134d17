// A card of the theme collection: the theme's number, picture and story, and the products it
// brings.
#pragma once

#include <span>

#include "ui/base/ListRowUI.h"
#include "ui/effect/EffectId.h"

namespace pell {

struct DecoThemaInfo;

class ThemaCollectTableCellUI : public ListRowUI {
 public:
  static std::shared_ptr<ThemaCollectTableCellUI> create() {
    return engine::create<ThemaCollectTableCellUI>();
  }

  // Builds the card and puts it at the top of the list.
  void Init(engine::ListView& list);
  // `index` is the theme's place in the table.
  void UpdateItem(const DecoThemaInfo& theme, int index);
  // Opens the card, and then its products one a second.
  void UnlockEffect();
  void UnlockProduct(int slot);
  void OnUnlockProduct1() { UnlockProduct(0); }
  void OnUnlockProduct2() { UnlockProduct(1); }
  void OnUnlockProduct3() { UnlockProduct(2); }
  void OnUnlockProduct4() { UnlockProduct(3); }
  void OnUnlockProduct5() { UnlockProduct(4); }
  void OnUnlockProduct6() { UnlockProduct(5); }

 private:
  // A theme's three effects, in the order of their numbers.
  enum class Look { Open, Locked, Burst };

  void play(Look look, Name anchor);
  void showProduct(int slot, unsigned productUID);
  std::span<const unsigned> products() const;

  unsigned themaUID_ = 0;
};

}  // namespace pell
