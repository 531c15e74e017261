/*
 * Lends out a fixed set of 3D texts as labels over characters. ShowText takes the first inactive
 * text and returns its index, which TakeBackNumber needs to end that label. m_Texts and
 * m_Animations run in parallel, so one index serves both.
 */
#include "run/characters/cAbovePlayerNumberManager.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Text3D.h"
#include "game/cMasterManager.h"
#include "run/characters/cObstacle.h"

void cAbovePlayerNumberManager::Awake()
{
    Hub().m_AbovePlayerNumberManager = this;
    for (const Text3D* text : m_Texts)
        m_Animations.emplace_back(text->Object().GetComponentInParent<ClipPlayer>());
    // Has to follow the loop, because taking a number back at once stops its clip through
    // m_Animations. It leaves all slots free.
    GatherNumbers();
}

int cAbovePlayerNumberManager::ShowText(const cObstacle& obstacle, std::string_view text)
{
    const auto free = std::ranges::find_if(m_Texts, [](const Text3D* slot) { return !slot->Object().IsActiveSelf(); });
    if (free == m_Texts.end())
        return -1;

    (*free)->SetText(text);
    GameObject& holder = *(*free)->Object().Parent();
    holder.SetLocalPosition(obstacle.m_CharacterInstance->Position());
    holder.SetLocalEuler(HolderAngles);

    const auto index = static_cast<int>(free - m_Texts.begin());
    m_Animations[index]->Play("AboveNumberEnter");
    return index;
}

void cAbovePlayerNumberManager::TakeBackNumber(int index, bool instant)
{
    // Lets a caller hand back the -1 that ShowText gives when no slot was free.
    if (index < 0 || index >= std::ssize(m_Texts))
        return;
    if (instant)
    {
        m_Animations[index]->Stop(); // or its clip would show the text again
        m_Texts[index]->Object().SetActive(false);
    }
    else if (m_Texts[index]->Object().IsActiveSelf())
        m_Animations[index]->Play("AboveNumberExit");
}

void cAbovePlayerNumberManager::GatherNumbers()
{
    for (int index = 0; index < std::ssize(m_Texts); ++index)
        TakeBackNumber(index, true);
}

void cAbovePlayerNumberManager::ShowTutorialArrow(Vec3 position)
{
    m_TutorialArrow->SetPosition(position);
    m_TutorialArrow->SetActive(true);
}

void cAbovePlayerNumberManager::HideTutorialArrow()
{
    m_TutorialArrow->SetActive(false);
}
