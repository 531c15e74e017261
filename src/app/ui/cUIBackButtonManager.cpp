/*
 * Reads the back and go-on keys once a frame and passes a press along the registered listeners.
 * The list is kept in order of registration, and Offer walks a reversed copy, so the listener
 * added last answers first.
 */
#include "app/ui/cUIBackButtonManager.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

namespace
{
using Listeners = std::vector<Ref<IUIBackButtonListener>>;

Listeners::const_iterator Find(const Listeners& listeners, IUIBackButtonListener* listener)
{
    return std::ranges::find(listeners, listener, &Ref<IUIBackButtonListener>::Get);
}
} // namespace

void cUIBackButtonManager::Awake()
{
    if (m_Instance)
        return DestroyImmediate(&Object());
    m_Instance = this;
}

void cUIBackButtonManager::RegisterBackButton(IUIBackButtonListener* buttonContainer)
{
    m_ButtonContainers.emplace_back(buttonContainer);
}

void cUIBackButtonManager::DeRegisterBackButton(IUIBackButtonListener* buttonContainer)
{
    // Takes out the oldest entry. If the list is page, popup, page, removing the page leaves
    // popup, page, and the page still answers first.
    if (const auto found = Find(m_ButtonContainers, buttonContainer); found != m_ButtonContainers.end())
        m_ButtonContainers.erase(found);
}

void cUIBackButtonManager::Update()
{
    if (Input::KeyWentDown(Key::Back))
    {
        Offer(&IUIBackButtonListener::BackButtonPressed);
        OnBackButtonPressed.Raise();
    }
    else if (Input::KeyWentDown(Key::Jump))
        Offer(&IUIBackButtonListener::GoOnKeyPressed);
}

// An answer may remove other listeners, so a copy is walked, and those that have gone since are passed over.
void cUIBackButtonManager::Offer(bool (IUIBackButtonListener::*answer)())
{
    std::erase_if(m_ButtonContainers, [](const Ref<IUIBackButtonListener>& listener) { return !listener; });
    // A listener that registers during the walk is not in the copy, so a page opened by this press
    // is not offered the same press.
    const Listeners newestFirst(m_ButtonContainers.rbegin(), m_ButtonContainers.rend());
    for (const Ref<IUIBackButtonListener>& listener : newestFirst)
        if (listener && Find(m_ButtonContainers, listener) != m_ButtonContainers.end() && ((*listener).*answer)())
            break;
}
