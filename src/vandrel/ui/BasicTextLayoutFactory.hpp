#pragma once
// The plain text layout: the text wrapped at the width, each line trimmed and aligned by the format, over an
// invisible rectangle that spans the whole width; a format with a link adds a tap area over the lines that
// opens it.
#include "vandrel/ui/ITextLayoutFactory.hpp"

namespace vandrel::ui {

class BasicTextLayoutFactory final : public ITextLayoutFactory {
 public:
  BasicTextLayoutFactory() = default;

  // The height and the image factory are not used.
  [[nodiscard]] std::shared_ptr<platform::Group> buildTextLayout(double width, double height,
                                                                 std::string_view text, const TextFormat& format,
                                                                 const ImageFactoryPtr& imageFactory) override;
};

}  // namespace vandrel::ui
