#pragma once
// The mark-up layout: the chunks of the mark-up laid out into lines of the given width, one group per line
// aligned by the format it is closed with, top to bottom; with a height above 0, lines whose bottom lies below
// it are dropped. Pictures come from the image factory; an `img` without a factory, or for which the factory
// gives nothing, is skipped and logged. Runs of words and of whitespace wrap as wholes; a single space that
// does not fit is dropped.
#include "vandrel/ui/ITextLayoutFactory.hpp"

namespace vandrel::ui {

class HTMLTextLayoutFactory final : public ITextLayoutFactory {
 public:
  HTMLTextLayoutFactory() = default;

  [[nodiscard]] std::shared_ptr<platform::Group> buildTextLayout(double width, double height,
                                                                 std::string_view text, const TextFormat& format,
                                                                 const ImageFactoryPtr& imageFactory) override;
};

}  // namespace vandrel::ui
