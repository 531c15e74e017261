#pragma once

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "platform/phone/Overlay.h"

class Text;

// Draws one sheet of the overlay in the system's plain style: a light card over the dimmed game.
class SheetView : public Component
{
public:
    Event<std::function<void()>> OnChosen; // a button or a row was pressed; this is what it does

    explicit SheetView(Overlay::Sheet sheet) : m_Sheet(std::move(sheet)) {}

    void SetFootnote(std::string_view footnote);

private:
    void Awake() override;

    void AddRows(GameObject& card);
    void AddRow(GameObject& list, const Overlay::Row& row);
    void AddButtons(GameObject& card);
    void MakePressable(GameObject& object, GameObject& face, std::function<void()> action);

    Overlay::Sheet m_Sheet;
    Ref<Text> m_Footnote;
};
