/*
 * Polls the input in each frame and passes taps to the run manager as a left or right side, while
 * IsPressed answers whether a press began in this frame. The two routes read the input separately,
 * so m_bBlocked stops the first and leaves the second working. They share the mark
 * m_bButtonWasPressed, which a tap or either form of IsPressed clears.
 */
#include "run/cInputManager.h"

#include "engine/Application.h"
#include "engine/input/Input.h"
#include "game/cMasterManager.h"
#include "run/cRunManager.h"

#include <ranges>
#include <utility>

namespace
{
using Side = cPathManager::ePathDirection;

constexpr int TouchesRead = 2;
} // namespace

void cInputManager::Awake()
{
    if (cMasterManager::m_Instance)
        Hub().m_InputManager = this;
    Input::SetMultiTouch(false);
}

void cInputManager::Start()
{
    m_RunManager = Hub().m_RunManager;
    m_bTouchInput = Application::IsTouchPlatform();
    SetEnabled(true);
}

void cInputManager::Update()
{
    if (m_bBlocked)
        return;
    if (m_bTouchInput)
        ReadTouches();
    else
        ReadKeysAndMouse();
}

void cInputManager::ReadTouches()
{
    for (const Touch& touch : Input::Touches() | std::views::take(TouchesRead))
        if (touch.phase == Touch::Phase::Began)
            TapAt(touch.position);
}

void cInputManager::ReadKeysAndMouse()
{
    // An up or down key that goes down in the same frame cancels both sides. Left wins when left
    // and right go down together.
    if (!Input::KeyWentDown(Key::Up) && !Input::KeyWentDown(Key::Down))
    {
        if (Input::KeyWentDown(Key::Left))
            m_RunManager->SideTapped(Side::LEFT);
        else if (Input::KeyWentDown(Key::Right))
            m_RunManager->SideTapped(Side::RIGHT);
    }
    if (const Pointer& mouse = Input::GetPointer(); mouse.wentDown)
        TapAt(mouse.position);
}

void cInputManager::TapAt(Vec2 position)
{
    m_bButtonWasPressed = false;
    // The exact middle counts as left: on a screen 1080 wide, 540 gives LEFT and 541 gives RIGHT.
    m_RunManager->SideTapped(position.x > static_cast<float>(Screen::Width()) / 2 ? Side::RIGHT : Side::LEFT);
}

bool cInputManager::IsPressed()
{
    // Reads and clears the mark in one go, so a mark that is still set turns just this one query
    // down.
    if (std::exchange(m_bButtonWasPressed, false))
        return false;
    return PointerPress() || (!m_bTouchInput && Input::KeyWentDown(Key::Jump));
}

bool cInputManager::IsPressed(float& xPos, float& yPos)
{
    const std::optional<Vec2> press = std::exchange(m_bButtonWasPressed, false) ? std::nullopt : PointerPress();
    xPos = press ? press->x : 0;
    yPos = press ? press->y : 0;
    return press.has_value();
}

std::optional<Vec2> cInputManager::PointerPress() const
{
    if (m_bTouchInput)
    {
        const auto touches = Input::Touches();
        if (!touches.empty() && touches.front().phase == Touch::Phase::Began)
            return touches.front().position;
    }
    else if (const Pointer& mouse = Input::GetPointer(); mouse.wentDown)
        return mouse.position;
    return std::nullopt;
}
