#pragma once

// What the local advert plugin and the phone that it runs on know of each other. It is plain C, since it crosses the
// edge of a shared library; all of it is called on the main thread.

#include <cstdint>

struct AdvertHost
{
    std::int64_t (*now)(); // Unix seconds
    std::int32_t (*hasFill)();
    std::int64_t (*load)(const char* key); // 0 when nothing is stored
    void (*store)(const char* key, std::int64_t value);
    void (*sendMessage)(const char* object, const char* method, const char* text); // delivered on the next frame
    void (*showCard)(const char* title, const char* text, std::int32_t canClose);
    void (*setCardNote)(const char* note);
    void (*hideCard)();
    void (*log)(const char* line);
};

extern "C"
{
    void LocalAdverts_attach(const AdvertHost* host); // starts the plugin afresh; null detaches it
    void LocalAdverts_frame(float secondsOnScreen);   // before the game's own step of each frame
    void LocalAdverts_cardClosed();                   // the player pressed Close
}
