/*
 * Builds a report from a JSON list. For each element the constructor has objectOfType make an
 * object of the fitting class, lets the virtual Parsing fill it, and keeps it. An element of an
 * unknown type is dropped, so objects can be shorter than the list.
 */
#include "core/data/DataReport.h"

#include "core/util/JsonView.h"

namespace pell {
namespace {

std::shared_ptr<DataReportObject> objectOfType(const std::string& type) {
  if (type == "text") return std::make_shared<DataReportText>();
  // Four types share one class; the type text that Parsing stores still tells them apart.
  if (type == "image" || type == "image_file" || type == "image_url" || type == "button")
    return std::make_shared<DataReportImage>();
  if (type == "deco") return std::make_shared<DataReportDeco>();
  if (type == "goods") return std::make_shared<DataReportGoods>();
  return nullptr;
}

}  // namespace

void DataReportObject::Parsing(const JsonView& json) {
  type = json["type"].asString();
  x = json["x"].asInt();
  y = json["y"].asInt();
  width = json["width"].asInt();
  height = json["height"].asInt();
  link = json["link"].asString();
}

void DataReportText::Parsing(const JsonView& json) {
  DataReportObject::Parsing(json);
  text = json["text"].asString();
  style = json["style"].asString();
}

void DataReportImage::Parsing(const JsonView& json) {
  DataReportObject::Parsing(json);
  image = json["image"].asString();
  // A picture falls back to scale 1; decorations and goods name no fallback.
  scale = json["scale"].asFloat(1);
}

void DataReportDeco::Parsing(const JsonView& json) {
  DataReportObject::Parsing(json);
  uid = json["uid"].asUInt();
  scale = json["scale"].asFloat();
}

void DataReportGoods::Parsing(const JsonView& json) {
  DataReportObject::Parsing(json);
  uid = json["uid"].asUInt();
  grade = json["grade"].asInt();
  scale = json["scale"].asFloat();
}

DataReport::DataReport(const JsonView& json) {
  for (JsonView element : json) {
    if (auto object = objectOfType(element["type"].asString())) {
      // Parsing has to come before the push, since the list holds pointers to const objects.
      object->Parsing(element);
      objects.push_back(std::move(object));
    }
  }
}

}  // namespace pell
