/*
 * Turns the platform's file notices into localized alerts: the listener picks one of two message
 * records by the kind of notice and shows its title, text and buttons.
 */
#include "core/FileAlerts.hpp"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/AppController.hpp"
#include "localization/ResourceManager.hpp"
#include "platform/alerts.hpp"
#include "platform/files.hpp"
#include "platform/platform.hpp"

namespace game::FileAlerts {

void install() {
  platform::current().files().setNoticeListener([](platform::FileNotice notice) {
    // The texts come from the resource manager, so a notice that arrives without one is dropped,
    // not queued.
    if (!AppController::resourceManager) return;
    const char* record = notice == platform::FileNotice::CannotRead ? "progressUnreadable" : "progressNotSaved";
    const nlohmann::json& message = AppController::resourceManager->getLocalizedSetup().at("messages").at(record);
    // The alert closes by its button; nothing waits for the answer.
    platform::current()
        .alerts()
        .show(message.at("title").get<std::string>(), message.at("text").get<std::string>(),
              message.at("buttons").get<std::vector<std::string>>(), [](int) {})
        .release();
  });
}

}  // namespace game::FileAlerts
