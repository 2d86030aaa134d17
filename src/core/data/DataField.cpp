/*
 * Loads the field table into a vector and answers lookups by scanning it, by uid or by upgrade
 * step. The size getters go through widthOf and heightOf, which accept a null field, so their
 * callers need no check; callers of the other lookups do. The quest mark is not read from the
 * table: it starts false and changes only through setQuestMark.
 */
#include "core/data/DataField.h"

#include "core/util/JsonView.h"
#include "core/util/Lookup.h"

namespace pell {
namespace {
int widthOf(const ElementField* field) { return field ? field->width : 0; }
int heightOf(const ElementField* field) { return field ? field->height : 0; }
}  // namespace

ElementField::ElementField(const JsonView& json)
    : uid(json["uid"].asInt()),
      name(json["name"].asString()),
      icon(json["icon"].asString()),
      price(json["price"]),
      width(json["field"][0].asInt()),
      height(json["field"][1].asInt()),
      fieldUpgrade(json["field_upgrade"].asUInt()) {
  if (json.has("report")) report.emplace(json["report"]);
  if (json.has("questreport")) questReport.emplace(json["questreport"]);
}

bool DataField::load() {
  const JsonFile table("field.json");
  // Rows are appended, so a second load would leave the old rows in front, and growth can
  // invalidate pointers handed out before.
  for (JsonView row : table.root()) fields_.emplace_back(row);
  return bool(table);
}

const ElementField* DataField::getField(int uid) const {
  return findRow(fields_, &ElementField::uid, uid);
}

const ElementField* DataField::getPrevField(int uid) const {
  // The previous field is the one whose uid is lower by one, not the row before. The subtraction
  // is done in long long, so the smallest int can't overflow.
  return findRow(fields_, &ElementField::uid, uid - 1LL);
}

int DataField::getFieldWidth(int uid) const { return widthOf(getField(uid)); }

int DataField::getFieldHeight(int uid) const { return heightOf(getField(uid)); }

const ElementField* DataField::getFieldByUpgrade(unsigned step) const {
  return findRow(fields_, &ElementField::fieldUpgrade, step);
}

int DataField::getFieldWidthByUpgrade(unsigned step) const {
  return widthOf(getFieldByUpgrade(step));
}

int DataField::getFieldHeightByUpgrade(unsigned step) const {
  return heightOf(getFieldByUpgrade(step));
}

bool DataField::isQuestMark(int uid) const {
  const ElementField* field = getField(uid);
  return field && field->questMark;
}

void DataField::setQuestMark(int uid, bool marked) {
  // An unknown uid changes nothing.
  for (ElementField& field : fields_) {
    if (field.uid == uid) field.questMark = marked;
  }
}

}  // namespace pell
