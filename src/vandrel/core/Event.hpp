#pragma once
// The record of an event: its name. User events are dispatched by the program itself; the platform's runtime
// events reach listeners as RuntimeEvent, built over this record.
#include <string>
#include <utility>

namespace vandrel {

class Event {
 public:
  explicit Event(std::string name) : name(std::move(name)) {}
  virtual ~Event() = default;
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;

  std::string name;
};

}  // namespace vandrel
