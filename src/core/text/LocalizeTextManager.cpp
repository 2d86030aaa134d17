/*
 * Fills a map from text id to its translations out of a JSON table and serves single texts from it
 * by reference.
 */
#include "core/text/LocalizeTextManager.h"

#include "core/util/JsonView.h"
#include "core/util/Numbers.h"
#include "engine/base/Misses.h"

namespace pell {

bool LocalizeTextManager::LoadData() {
  ClearTable();
  const JsonFile table("Table/LocalizeTextTable.json");
  for (JsonView row : table.root()) {
    texts_[row["UID"].as<TextId>()] = LocalizedText(row["koreaString"]);
  }
  return bool(table);
}

const std::string& LocalizeTextManager::GetLocalizeText(TextId id) {
  // An unknown id gets an empty entry here, so its miss is recorded once until the table is
  // cleared.
  const auto [entry, unknown] = texts_.try_emplace(id);
  if (unknown) engine::recordMiss("text", std::to_string(underlying(id)));
  return entry->second.texts[underlying(language)];
}

}  // namespace pell
