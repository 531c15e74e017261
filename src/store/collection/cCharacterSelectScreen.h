/*
 * Declares the screen on which the player browses the roster and equips a character. The public
 * methods are what the arrows and the equip button call, and they lead to the base's Scroll and
 * HoldArrow or to the roster. The private overrides answer the base's questions about the entries.
 */
#pragma once

#include "store/collection/cCarouselScreen.h"
#include "store/economy/cSingleSelectionCategory.h"

class cPage;

// The carousel of characters.
class cCharacterSelectScreen : public cCarouselScreen
{
public:
    Ref<RectTransform> m_CharacterContainer; // the scroll view's content
    Ref<Text> m_CharacterName;
    Ref<Text> m_CharacterCount;
    Ref<Text> m_CharacterOwned; // optional

    cCharacterSelectScreen();

    // An arrow is bound to its click or to its press and release, never to both.
    void MoveToNextCharacter() { Scroll(false); }
    // True scrolls back, false scrolls on.
    void MoveToPreviousCharacter() { Scroll(true); }
    void MoveToNextCharacter_PointerDown() { HoldArrow(eArrow::NEXT); }
    // Either release sets NONE, whichever arrow was held.
    void MoveToNextCharacter_PointerUp() { HoldArrow(eArrow::NONE); }
    void MoveToPreviousCharacter_PointerDown() { HoldArrow(eArrow::PREVIOUS); }
    void MoveToPreviousCharacter_PointerUp() { HoldArrow(eArrow::NONE); }
    void EquipCharacter();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCharacterStoreEvent(cSingleSelectionCategory::EventType eventType, const std::string& id);
    void RefreshElement(std::string_view id, bool isOwned);

    int Count() const override;
    // Handed out by reference, so the base works on this screen's own list.
    std::vector<Ref<GameObject>>& Models() override { return m_Characters; }
    GameObject* AddModel(int index, GameObject& container) override;
    bool IsUnlocked(int index) const override;
    void RefreshElements(int index) override;
    float VisibleMargin() const override;

    // Looked up on each opening; without a page the base's margin applies.
    Ref<cPage> m_Page;
    std::vector<Ref<GameObject>> m_Characters;
    // Set by OnEnable and cleared by the first Update after it.
    bool m_bDoOnceOnEnable = false;
};
