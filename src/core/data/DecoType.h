// The kinds of decoration, by the type code of their record. Any other code is plain furniture.
#pragma once

namespace pell {

enum class DecoType : unsigned {
  None = 0,
  Floor = 1,
  Wall = 2,
  WallDeco = 3,
  Moulding = 4,
  Door = 5,
  GoodsStand = 6,
  Cook = 7,
  SecondCook = 8,
  CheckOut = 9,
  Furniture = 10,
  EatTable = 11,
  Chair = 12,
  OutsideFloor = 13,
  OutsideObject = 14,
  OutsideBuilding = 15,
  Reserved = 16,  // creates nothing
  Mat = 17,
  Sign = 18,
  OutsideReserved = 20,  // creates nothing
  OutsideManufacture = 22,
  Swappable = 90,  // plain furniture that the edit mode may swap
  Scenery = 200,   // an outside object that taps pass through
};

template <class... Types>
constexpr bool isOneOf(DecoType type, Types... types) {
  return ((type == types) || ...);
}

// The shell of the store and the ground around it, as opposed to what furnishes them.
constexpr bool isStructural(DecoType type) {
  using enum DecoType;
  return isOneOf(type, Floor, Wall, WallDeco, Moulding, Door, OutsideFloor, Sign);
}

constexpr bool isOnWallLine(DecoType type) {
  using enum DecoType;
  return isOneOf(type, Wall, WallDeco, Moulding, Door, Sign);
}

// The goods type that marks a checkout counter; 1 to 6 are the products' categories.
constexpr unsigned CheckOutGoodsType = 9;

}  // namespace pell
