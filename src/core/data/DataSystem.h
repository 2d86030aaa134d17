// The tuning values of the store world.
#pragma once

#include <vector>

#include "core/Singleton.h"
#include "engine/base/Geometry.h"

namespace pell {

class DataSystem : public Singleton<DataSystem> {
 public:
  // Where one part of a clerk's figure is drawn, seen from the front and from behind.
  struct stClerkPartsLayer {
    int slot = 0;
    int frontZ = 0;
    int backZ = 0;
  };

  bool load();

  std::vector<stClerkPartsLayer> defaultClerkPartsLayer;
  float tourBase = 0;  // a guest tours this long, plus a draw below the spread
  int tourSpread = 0;
  int limitLinerOfCook = 0;
  unsigned postmanUid = 0;
  unsigned paymentmanUid = 0;
  int countPreparedCustomer = 0;
  float checkoutResultTime = 0;
  float checkoutPayTime = 0;
  float checkoutDelayTime = 0;
  int customerDelay = 0;
  int guestOutsideLimit = 0;
  int passbyCustomerDelay = 0;
  int passbyCustomerLimit = 0;
  float zoomMin = 0;
  float zoomMax = 0;
  engine::Rect scrollRect;
};

}  // namespace pell
