/*
 * Throws a ContractError when the type or the content bounds are absent; the text of the type is
 * not checked.
 */
#include "vandrel/ui/ScrollListDef.hpp"

#include "platform/contract_error.hpp"
#include "vandrel/core/Messages.hpp"

namespace vandrel::ui {

void ScrollListDef::validate() const {
  if (!type) throw platform::ContractError(messages::kScrollListTypeRequired);
  if (!contentBounds) throw platform::ContractError(messages::kScrollListContentBoundsRequired);
}

}  // namespace vandrel::ui
