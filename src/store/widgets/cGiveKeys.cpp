/*
 * Adds one key through GiveKeys, under the debug menu's name.
 */
#include "store/widgets/cGiveKeys.h"

#include "store/economy/Keys.h"

void cGiveKeys::GiveKey()
{
    GiveKeys(1, "Debug Menu", true);
}
