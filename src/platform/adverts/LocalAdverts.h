#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SharedLibrary.h"
#include "platform/adverts/module/AdvertHost.h"
#include "platform/phone/Overlay.h"

// The phone's side of the local advert plugin: while it lives, the plugin has a clock, storage, frames and the overlay.
class LocalAdverts : public Trackable
{
public:
    LocalAdverts();
    ~LocalAdverts() override;

private:
    static const AdvertHost& Host();
    void ShowCard(const char* title, const char* text, bool canClose);

    static inline Ref<LocalAdverts> m_Instance; // the host's functions are plain C, and reach it through this

    SharedLibrary m_Library;
    decltype(LocalAdverts_attach)* m_Attach;
    decltype(LocalAdverts_frame)* m_Frame;
    decltype(LocalAdverts_cardClosed)* m_CardClosed;
    SharedTexture m_Poster;
    Overlay::SheetId m_Card = 0;
};
