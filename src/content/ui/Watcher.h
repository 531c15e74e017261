#pragma once

#include "engine/scene/Component.h"

// Keeps a widget in step with a number: it reads the number every frame, and acts only when that has changed.
class Watcher : public Component
{
public:
    Watcher(std::function<int()> read, std::function<void(int)> show) : m_Read(std::move(read)), m_Show(std::move(show))
    {
    }

private:
    void OnEnable() override { m_Show(m_Shown = m_Read()); }

    void LateUpdate() override
    {
        if (const int value = m_Read(); value != m_Shown)
            m_Show(m_Shown = value);
    }

    std::function<int()> m_Read;
    std::function<void(int)> m_Show;
    int m_Shown = 0;
};
