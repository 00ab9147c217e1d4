#pragma once
// Template of a framework class: `create` makes the object, attaches its operations and runs the private
// initialisation last, which takes the arguments, applies defaults, validates them (raising the class's
// errors) and builds the sub-objects the object owns.
#include <memory>

namespace vandrel::help {

class ClassFull final {
  struct Key {};

 public:
  static std::shared_ptr<ClassFull> create() { return std::make_shared<ClassFull>(Key{}); }
  explicit ClassFull(Key) { init(); }

 private:
  void init() {}
};

}  // namespace vandrel::help
