/*
 * Fills one clerk's part from its JSON record.
 */
#include "core/data/DataParts.h"

#include "core/util/JsonView.h"

namespace pell {

// "basic" counts by the key being there, not by its value; price, ani and report may stay empty.
DataParts::DataParts(const JsonView& json)
    : pid(json["pid"].asUInt()),
      name(json["name"].asString()),
      type(json["type"].asInt()),
      gender(json["gender"].asInt()),
      point(json["point"].asInt()),
      basic(json.has("basic")),
      price(json["price"].asOptional<DataPrice>()),
      ani(json["ani"].asOptional<DataAni>()),
      report(json["report"].asOptional<DataReport>()) {}

}  // namespace pell
