/*
 * Copies the tuning table into the public fields of DataSystem, which other code reads directly.
 * The counts of figures pass through crowd, while the times, delays and zoom limits are taken as
 * they are written.
 */
#include "core/data/DataSystem.h"

#include <algorithm>

#include "core/data/JsonGeometry.h"

namespace pell {
namespace {

// That many figures may be placed at once while the store opens.
int crowd(JsonView size) {
  // Keeps a count within 0 to 100: 250 becomes 100 and -5 becomes 0.
  constexpr int Largest = 100;
  return std::clamp(size.asInt(), 0, Largest);
}

}  // namespace

bool DataSystem::load() {
  const JsonFile table("system.json");
  const JsonView root = table.root();
  // The rows below are appended, so without this a second load would double the list.
  defaultClerkPartsLayer.clear();
  for (JsonView layer : root["default_clerk_parts_layer"]) {
    defaultClerkPartsLayer.push_back({layer[0].asInt(), layer[1].asInt(), layer[2].asInt()});
  }
  // With the pair [20, 5] a tour lasts from 20 up to, but not including, 25.
  tourBase = root["tour"][0].asFloat();
  tourSpread = root["tour"][1].asInt();
  limitLinerOfCook = root["limit_liner_of_cook"].asInt();
  postmanUid = root["postman_uid"].asUInt();
  paymentmanUid = root["paymentman_uid"].asUInt();
  countPreparedCustomer = crowd(root["count_prepared_customer"]);
  checkoutResultTime = root["checkout_result_time"].asFloat();
  checkoutPayTime = root["checkout_pay_time"].asFloat();
  checkoutDelayTime = root["checkout_delay_time"].asFloat();
  customerDelay = root["customer_delay"].asInt();
  guestOutsideLimit = crowd(root["guest_outside_limit"]);
  passbyCustomerDelay = root["passby_customer_delay"].asInt();
  passbyCustomerLimit = crowd(root["passby_customer_limit"]);
  zoomMin = root["zoom_min"].asFloat();
  zoomMax = root["zoom_max"].asFloat();
  scrollRect = rectOf(root["scroll_rect"]);
  return bool(table);
}

}  // namespace pell
