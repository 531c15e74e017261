/*
 * Polls the roster and rewrites the label about twice a second, so a newly unlocked character
 * shows up without any event.
 */
#include "store/widgets/cDisplayNumUnlockedCharacters.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/cMasterManager.h"
#include "store/collection/cCharacterManager.h"

void cDisplayNumUnlockedCharacters::Update()
{
    m_UpdateTimer += Time::DeltaTime();
    // OnEnable fills the timer to this limit, so the first Update after it writes at once.
    if (m_UpdateTimer < m_UpdateFrequency)
        return;
    if (!m_Text)
        m_Text = Object().GetComponent<Text>();
    if (!m_Text)
        return Log::Error("{} has no Text component for the number of characters", Object().m_Name);

    const cCharacterManager& roster = *Hub().m_CharacterManager;
    m_Text->SetText(fmt::format("{0}/{1}", roster.m_NumUnlockedCharacters, roster.GetNumOfCharacters()));
    m_UpdateTimer = 0;
}
