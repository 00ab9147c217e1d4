#pragma once
// What the scanner reports. Every operation does nothing unless overridden.
#include <string_view>

#include "vandrel/xml/XMLNode.hpp"

namespace vandrel {

class ISAXListener {
 public:
  virtual ~ISAXListener() = default;
  virtual void onInstruction(std::string_view /*name*/, const XMLAttributes& /*attributes*/) {}
  virtual void onElementStart(std::string_view /*name*/, const XMLAttributes& /*attributes*/) {}
  virtual void onElementEnd(std::string_view /*name*/) {}
  virtual void onText(std::string_view /*text*/) {}
};

}  // namespace vandrel
