#pragma once
// Template of an enumeration: a module of constants named <Type>_<Value> with text values
// (ActionState_Ready is "ready") or in upper case (ACTION_GROUPS_SEPARATOR is ".").
namespace vandrel::help {

struct Enumeration final {};

}  // namespace vandrel::help
