// A small key store of its own in the writable folder, which keeps the named options.
// Every change is saved; a key that is absent reads as 0 or empty.
#pragma once

#include <json/value.h>

#include "core/Singleton.h"
#include "core/util/JsonView.h"

namespace pell {

class DataUser : public Singleton<DataUser> {
 public:
  DataUser();

  bool isKey(const std::string& key) const { return values_.isMember(key); }
  int getValue(std::string_view key) const { return read(key).asInt(); }
  unsigned getValueUInt(std::string_view key) const { return read(key).asUInt(); }
  std::string getString(std::string_view key) const { return read(key).asString(); }
  std::vector<std::string> getArrayValue(std::string_view key) const {
    return read(key).asList<std::string>();
  }

  void setValue(const std::string& key, int value) { store(key, value); }
  void setValueUInt(const std::string& key, unsigned value) { store(key, value); }
  void setString(const std::string& key, const std::string& text) { store(key, text); }
  void setAppendArrayValue(const std::string& key, const std::string& text);
  void clearArrayValue(const std::string& key) { store(key, Json::arrayValue); }
  void removeKey(const std::string& key);
  void save() const;

 private:
  JsonView read(std::string_view key) const { return JsonView(values_)[key]; }
  void store(const std::string& key, Json::Value value);

  Json::Value values_;
};

}  // namespace pell
