#pragma once

#include <cstdint>

class JavaClass;

// Counts the plugins that share the maker's Java trunk: the first starts it, the last stops it, and it hears each pause
// and resume once however many of them pass it on.
class QorAppTrunkInterface
{
public:
    static void clientAwake();
    static void clientPause(bool pauseStatus);
    static void clientDestroy(); // once for each clientAwake

private:
    static JavaClass getTrunk();

    static inline std::int32_t gNumClients = 0;
    static inline bool gResumed = false;
};
