// What a loading indicator asks of the thing it waits for.
#pragma once

namespace pell {

class CLoaded {
 public:
  virtual ~CLoaded() = default;
  virtual bool loaded() const { return loaded_; }

 protected:
  bool loaded_ = true;
};

}  // namespace pell
