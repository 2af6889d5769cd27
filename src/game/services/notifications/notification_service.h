#pragma once

#include "game/ids/kinds.h"
#include "korvane/core/service.h"

namespace game {

/// Reminders that bring the player back. They are scheduled when the game goes to the background, and cancelled
/// when it returns.
class IKRNotificationService : public IKRService, public IKRApplicationPause {
public:
    void AddNotification(const KRNotification& notification) { AddNotification(notification, 0); }
    /// Asks for it `showTime` seconds from now; 0 stands for the database's time. It replaces an earlier request for
    /// the same notification, and ends with the run.
    virtual void AddNotification(const KRNotification& notification, float showTime) = 0;
};

}  // namespace game
