#pragma once

#include "engine/scene/Component.h"

#include <typeinfo>

class Button;
class LayoutGroup;
class Text;

// The parts of the debug page. The page is laid out by hand, so they only name their widgets.

struct cDebugMenu : Component
{
    static void AddDebugClass(const std::type_info& /*type*/, void* /*obj*/, bool /*all*/) {}
};

struct cDebugCategoryPanel : Component
{
    Ref<LayoutGroup> m_CategoryLayoutGroup;
    Ref<Button> m_BackButton;
    Ref<GameObject> m_CategoryContent;
};

struct cDebugCategoryButton : Component
{
    Ref<Button> m_CategoryButton;
    Ref<Text> m_CategoryText;
};

// Makes the button on its object go back from one category to the list of them.
class cDebugCategoryBack : public Component
{
public:
    Ref<GameObject> m_CategoriesPanel;
    Ref<GameObject> m_CategoryPanel;

private:
    void Awake() override;
};

struct cDebugAction : Component
{
    Ref<Button> m_Button;
    Ref<Text> m_Text;
};

struct cDebugEditable : Component
{
    Ref<Button> m_LeftButton;
    Ref<Button> m_RightButton;
    Ref<Text> m_NameText;
    Ref<Text> m_ValueText;
};

struct cDebugLabel : Component
{
    Ref<Text> m_NameText;
    Ref<Text> m_ValueText;
};

struct cDebugSpacer : Component
{
    Ref<Text> m_Text;
};
