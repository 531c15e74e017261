/*
 * Makes a back button swap the category panel for the list of categories.
 */
#include "game/debug/DebugWidgets.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

void cDebugCategoryBack::Awake()
{
    Object().GetComponent<Button>()->OnClick.Subscribe(this, [this] {
        m_CategoriesPanel->SetActive(true);
        m_CategoryPanel->SetActive(false);
    });
}
