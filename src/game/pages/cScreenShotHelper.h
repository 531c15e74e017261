#pragma once

#include "game/pages/cButton.h"

#include <optional>

// Sits on the interface's camera. Shares a picture of the screen once the frame is complete.
class cScreenShotHelper : public Component
{
public:
    void TakeScreenshot(cButton::eButton type);
    void OnPostRender();
    void shareScreenshot(const std::string& shareText);

private:
    void Awake() override;
    std::optional<std::string> ShareText() const;

    cButton::eButton m_Type = cButton::eButton::COUNT;
    bool m_bTakeScreenshot = false;
};
