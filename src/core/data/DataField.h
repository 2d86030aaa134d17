// The sizes that a store's field can have, by id and by upgrade step.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/data/DataPrice.h"
#include "core/data/DataReport.h"

namespace pell {

struct ElementField {
  explicit ElementField(const JsonView& json);

  int uid = 0;
  std::string name;
  std::string icon;
  DataPrice price;
  int width = 0;  // in blocks
  int height = 0;
  unsigned fieldUpgrade = 0;
  std::optional<DataReport> report;
  std::optional<DataReport> questReport;
  bool questMark = false;
};

// A lookup answers with the first field that matches; a size is 0 when none does.
class DataField : public Singleton<DataField> {
 public:
  bool load();

  const ElementField* getField(int uid) const;
  const ElementField* getPrevField(int uid) const;
  int getFieldWidth(int uid) const;
  int getFieldHeight(int uid) const;

  const ElementField* getFieldByUpgrade(unsigned step) const;
  int getFieldWidthByUpgrade(unsigned step) const;
  int getFieldHeightByUpgrade(unsigned step) const;

  bool isQuestMark(int uid) const;
  void setQuestMark(int uid, bool marked);

  auto begin() const { return fields_.begin(); }
  auto end() const { return fields_.end(); }

 private:
  std::vector<ElementField> fields_;
};

}  // namespace pell
