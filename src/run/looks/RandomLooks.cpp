/*
 * Swaps which head or hair style of a model is visible. Both classes go through ShowInstead, which
 * remembers the one on show.
 */
#include "run/looks/RandomLooks.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace
{
using Choices = std::vector<Ref<GameObject>>;

void ShowInstead(Ref<GameObject>& shown, const Choices& choices, int index)
{
    // Also refuses whatever index is drawn for an empty list.
    if (index < 0 || index >= std::ssize(choices))
        return;
    // Hiding comes first, so that choosing the same object again leaves it visible.
    if (shown)
        shown->SetActive(false);
    shown = choices[index];
    shown->SetActive(true);
}

int RandomIndex(const Choices& choices)
{
    return Random::Range(0, static_cast<int>(choices.size()));
}
} // namespace

void cRandomiseHead::OnEnable()
{
    if (m_bAllowRandom)
        ChangeHead(RandomIndex(m_Heads));
}

void cRandomiseHead::ChangeHead(int index)
{
    ShowInstead(m_ActiveHead, m_Heads, index);
}

void cRandomiseHead::SetHead(eHeads headType)
{
    // HEAD_NONE has the value 6, which would select a seventh head if the list had one.
    if (headType != eHeads::HEAD_NONE)
        ChangeHead(static_cast<int>(headType));
}

void cRandomiseHairStyle::OnEnable()
{
    ShowInstead(m_ActiveHairStyle, m_HairStyles, RandomIndex(m_HairStyles));
}
