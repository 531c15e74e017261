#pragma once

#include "app/notifications/cLocalNotificationManagerRules.h"

// Asks to send notifications just after a gift, when the player can see what they are for, and ever less often.
class cLocalNotificationRules_ZF : public cLocalNotificationManagerRules
{
public:
    static constexpr std::string_view m_FreeGiftIndexKey = "pref_notif_Index";
    static constexpr std::string_view m_FreeGiftCounterKey = "pref_free_gift_counter";

    std::vector<int> m_GiftsBetweenRequests; // before each request; the last entry repeats

    void SetFreeGiftGiven();

    void SetupRules() override;
    bool PassRulesForFirstRequest() override;
    bool PassRulesForReRequest() override { return PassRulesForFirstRequest(); }

private:
    bool m_QueuePopup = false;
};
