/*
 * Each time that the popup is enabled, this fetches the current message, marks it as shown and
 * fills in whichever widgets are set.
 */
#include "game/screens/cVNMessageScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/cMasterManager.h"
#include "remotedata/cRemoteDataManager.h"

void cVNMessageScreen::OnEnable()
{
    const auto [title, body, link] = Hub().m_RemoteDataManager->GetVNMessageContents();
    Hub().m_RemoteDataManager->SetVNMessageShown();
    if (m_Title)
        m_Title->SetText(title);
    if (m_Body)
        m_Body->SetText(body);
    // The two layouts get opposite conditions, so one is active at a time.
    if (m_OneButtonLayout)
        m_OneButtonLayout->SetActive(link.empty());
    if (m_TwoButtonLayout)
        m_TwoButtonLayout->SetActive(!link.empty());
}
