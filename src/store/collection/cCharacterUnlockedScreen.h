#pragma once

#include "store/collection/cCharacterManager.h"

class Text;

// Presents the character that was awarded last: its figure and its name.
class cCharacterUnlockedScreen : public Component
{
public:
    Ref<Text> m_TeamName; // optional
    Ref<GameObject> m_CharacterContainer;
    float m_CharacterScale = 150;

    static void SetLayerRecursively(GameObject* obj, int newLayer);

private:
    void OnEnable() override;

    const cCharacterManager::cCharacterItem* m_DisplayedItem = nullptr;
};
