/*
 * Counts gifts in the stored settings and queues one request whenever the current entry of
 * m_GiftsBetweenRequests is reached. SetFreeGiftGiven queues it, and the next rule check takes it.
 */
#include "store/gifts/cLocalNotificationRules_ZF.h"

#include "engine/core/Numbers.h"
#include "engine/storage/StoredSettings.h"

#include <utility>

void cLocalNotificationRules_ZF::SetupRules()
{
    if (StoredSettings::HasKey(m_FreeGiftIndexKey))
        return;
    StoredSettings::SetInt(m_FreeGiftIndexKey, 0);
    StoredSettings::SetInt(m_FreeGiftCounterKey, 0);
}

void cLocalNotificationRules_ZF::SetFreeGiftGiven()
{
    const int lastIndex = static_cast<int>(m_GiftsBetweenRequests.size()) - 1;
    const int index = std::max(std::min(StoredSettings::GetInt(m_FreeGiftIndexKey), lastIndex), 0);
    const int counter = SaturatingAdd(StoredSettings::GetInt(m_FreeGiftCounterKey), 1);

    // With entries {2, 5}, the second gift queues a request and stores index 1, then five more are
    // needed. Index 2 is stored after that, and the clamp above reads it as 1 again.
    m_QueuePopup = counter >= m_GiftsBetweenRequests.at(index);
    StoredSettings::SetInt(m_FreeGiftIndexKey, m_QueuePopup ? index + 1 : index);
    StoredSettings::SetInt(m_FreeGiftCounterKey, m_QueuePopup ? 0 : counter);
    StoredSettings::Save();
}

bool cLocalNotificationRules_ZF::PassRulesForFirstRequest()
{
    // Reading clears the flag, so one queued request passes one check.
    return std::exchange(m_QueuePopup, false);
}
