/*
 * Opens message boxes and refreshes the hub; only `confirm` ties its callback to an owner, since
 * the OK of `notify` runs nothing.
 */
#include "widgets/services.h"

namespace velmora {

void Services::refreshHub() const {
    if (Hub* current = hub()) current->updateHud();
}

void Services::notify(std::string message) const {
    mgr_msgbox.show(MsgBoxManager::QUESTION, {.msg = std::move(message), .onOk = [] {}});
}

void Services::confirm(const Lifetime& owner, std::string question, std::function<void()> onOk) const {
    mgr_msgbox.show(MsgBoxManager::QUESTION,
                    {.msg = std::move(question), .onOk = owner.guard(std::move(onOk)), .onCancel = [] {}});
}

}  // namespace velmora
