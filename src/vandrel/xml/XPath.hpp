#pragma once
// A placeholder: `execute` takes two arguments, does nothing and returns nothing.
#include <string_view>

#include "vandrel/xml/XMLNode.hpp"

namespace vandrel::XPath {

inline void execute(const XMLNode& /*node*/, std::string_view /*expression*/) {}

}  // namespace vandrel::XPath
