#pragma once
// A scanner of mark-up that reports tags, instructions and text to a listener. It never fails: whatever is
// not a tag or an instruction is reported as text, undecoded and untrimmed.
#include <memory>
#include <string_view>

#include "vandrel/xml/sax/ISAXListener.hpp"

namespace vandrel {

class SAXParser final {
 public:
  explicit SAXParser(std::shared_ptr<ISAXListener> listener = nullptr) : listener_(std::move(listener)) {}

  // Scans the whole text; each call starts afresh.
  void parse(std::string_view text);
  void registerListener(std::shared_ptr<ISAXListener> listener) { listener_ = std::move(listener); }
  void removeListener() { listener_.reset(); }

 private:
  void report(std::string_view token);

  std::shared_ptr<ISAXListener> listener_;
};

}  // namespace vandrel
