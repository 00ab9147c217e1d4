/*
 * Checks the two required fields of a scroll definition in order, so one lacking both raises only
 * the content error.
 */
#include "vandrel/ui/ScrollComponentDef.hpp"

#include "platform/contract_error.hpp"
#include "vandrel/core/Messages.hpp"

namespace vandrel::ui {

void ScrollComponentDef::validate() const {
  if (!content) throw platform::ContractError(messages::kScrollContentRequired);
  if (!contentBounds) throw platform::ContractError(messages::kScrollContentBoundsRequired);
}

}  // namespace vandrel::ui
