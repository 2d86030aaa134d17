// An illustrated description of an item: texts, pictures, decorations and goods, each in its box.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pell {

// Models a report as a list of elements with a common base. The base holds the type, the box and
// the link, and each derived struct adds its own content and extends Parsing. DataReport holds
// shared pointers to const elements, so copies of a report share them and can't alter them.
class JsonView;

struct DataReportObject {
  virtual ~DataReportObject() = default;
  // The overrides call this first, so the common fields are filled for each class.
  virtual void Parsing(const JsonView& json);

  std::string type;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::string link;
};

struct DataReportText : DataReportObject {
  void Parsing(const JsonView& json) override;

  std::string text;
  std::string style;
};

struct DataReportImage : DataReportObject {
  void Parsing(const JsonView& json) override;

  std::string image;
  float scale = 1;
};

struct DataReportDeco : DataReportObject {
  void Parsing(const JsonView& json) override;

  unsigned uid = 0;
  float scale = 0;
};

struct DataReportGoods : DataReportObject {
  void Parsing(const JsonView& json) override;

  unsigned uid = 0;
  int grade = 0;
  float scale = 0;
};

struct DataReport {
  DataReport() = default;
  explicit DataReport(const JsonView& json);

  std::vector<std::shared_ptr<const DataReportObject>> objects;  // in file order
};

}  // namespace pell
