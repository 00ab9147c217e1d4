#pragma once
// An object that must be destroyed explicitly: destroy releases what it holds.
namespace vandrel {

class IDestroyable {
 public:
  virtual ~IDestroyable() = default;
  virtual void destroy() = 0;

 protected:
  IDestroyable() = default;
};

}  // namespace vandrel
