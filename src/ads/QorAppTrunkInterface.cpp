/*
 * Forwards start, pause and stop to one static Java class on behalf of several clients, using a
 * shared count and a running flag. Each clientDestroy must pair with an earlier clientAwake, or
 * the count no longer reaches 0 at the right time.
 */
#include "ads/QorAppTrunkInterface.h"

#include "app/QorApp_AndroidJava.h"

#include <utility>

void QorAppTrunkInterface::clientAwake()
{
    if (gNumClients++ != 0)
        return;
    getTrunk().CallStatic("p", QorApp_AndroidJava::GetEnginePlayerClass(), QorApp_AndroidJava::GetCurrentActivity());
    gResumed = true;
}

void QorAppTrunkInterface::clientPause(bool pauseStatus)
{
    // Lets only real changes through: while running, pause passes and a second resume is dropped.
    if (pauseStatus != gResumed || gNumClients < 1)
        return;
    gResumed = !pauseStatus;
    getTrunk().CallStatic("q", pauseStatus);
}

void QorAppTrunkInterface::clientDestroy()
{
    if (--gNumClients != 0)
        return;
    const JavaClass trunk = getTrunk();
    // A trunk that is still running is paused before it is stopped; one already paused is not
    // paused twice.
    if (std::exchange(gResumed, false))
        trunk.CallStatic("q", true);
    trunk.CallStatic("r");
}

JavaClass QorAppTrunkInterface::getTrunk()
{
    return QorApp_AndroidJava::NewAndroidJavaClass("com.varnow.qorapptrunk.a");
}
