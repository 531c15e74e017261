/*
 * Fills two kinds of time label when their objects are enabled, both through one helper that puts
 * the number into a pattern from Terms. One multiplies the current tunable itself; the other asks
 * the time manager what the last shot's bonus type is worth.
 */
#include "run/timer/TimeBonusTexts.h"

#include "engine/core/Strings.h"
#include "engine/storage/Terms.h"
#include "engine/ui/Text.h"
#include "game/cMasterManager.h"
#include "run/shooting/cShootingManager.h"
#include "run/tuning/cTweakablesManager.h"
#include "store/collection/cCharacterManager.h"

#include <fmt/core.h>

namespace
{
void ShowSeconds(Text& text, float seconds)
{
    // The g format drops trailing zeros: 3.0 shows as 3, while 0.5 stays 0.5.
    text.SetText(Replace(Terms::Get("In Game UI/TimeSeconds"), "{0}", fmt::format("{:g}", seconds)));
}
} // namespace

void cTimeBonusCharacters::OnEnable()
{
    if (!m_Text)
        return;
    const int characters = m_bTotal ? Hub().m_CharacterManager->GetNumUnlockedCharacters(false) : 1;
    ShowSeconds(*m_Text, Hub().m_TweakablesManager->m_TimeRewardPerUnlockedCharacter * static_cast<float>(characters));
}

void cTimeBonusResult::OnEnable()
{
    if (m_Text)
        ShowSeconds(*m_Text, Hub().m_TimeManager->GetTimeBonusFromType(Hub().m_ShootingManager->m_LastTimeBonus));
}
