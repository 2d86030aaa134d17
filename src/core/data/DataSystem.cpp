#include "core/data/DataSystem.h"

#include "core/data/JsonGeometry.h"

namespace pell {

bool DataSystem::load() {
  const JsonFile table("system.json");
  const JsonView root = table.root();
  defaultClerkPartsLayer.clear();
  for (JsonView layer : root["default_clerk_parts_layer"]) {
    defaultClerkPartsLayer.push_back({layer[0].asInt(), layer[1].asInt(), layer[2].asInt()});
  }
  tourBase = root["tour"][0].asFloat();
  tourSpread = root["tour"][1].asInt();
  limitLinerOfCook = root["limit_liner_of_cook"].asInt();
  postmanUid = root["postman_uid"].asUInt();
  paymentmanUid = root["paymentman_uid"].asUInt();
  countPreparedCustomer = root["count_prepared_customer"].asInt();
  checkoutResultTime = root["checkout_result_time"].asFloat();
  checkoutPayTime = root["checkout_pay_time"].asFloat();
  checkoutDelayTime = root["checkout_delay_time"].asFloat();
  customerDelay = root["customer_delay"].asInt();
  guestOutsideLimit = root["guest_outside_limit"].asInt();
  passbyCustomerDelay = root["passby_customer_delay"].asInt();
  passbyCustomerLimit = root["passby_customer_limit"].asInt();
  zoomMin = root["zoom_min"].asFloat();
  zoomMax = root["zoom_max"].asFloat();
  scrollRect = rectOf(root["scroll_rect"]);
  return bool(table);
}

}  // namespace pell
