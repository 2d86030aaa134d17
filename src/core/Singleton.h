// The base of the game's managers: one instance, made on first use.
#pragma once

#include <memory>

namespace pell {

// Deletes every singleton still alive, newest first, as the end of the process would. It lets a
// driver or a test start the game afresh in the same process.
void destroyAllSingletons();
void enrolSingleton(void (*destroy)());

template <class T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  static T& getInstance() {
    if (!instance_) {
      instance_ = std::make_shared<T>();
      enrolSingleton(&destroyInstance);
    }
    return *instance_;
  }
  // None unless it exists: for destructors, which must not bring a manager back to life.
  static T* findInstance() { return instance_.get(); }
  static void destroyInstance() { instance_.reset(); }

 protected:
  Singleton() = default;
  ~Singleton() = default;

 private:
  // Shared, because some managers are nodes and have a parent too.
  static inline std::shared_ptr<T> instance_;
};

}  // namespace pell
