#pragma once
// A user event carrying one value of any kind.
#include <any>
#include <string>
#include <utility>

#include "vandrel/core/Event.hpp"

namespace vandrel {

class DataEvent final : public Event {
 public:
  DataEvent(std::string name, std::any value) : Event(std::move(name)), value(std::move(value)) {}

  std::any value;
};

}  // namespace vandrel
