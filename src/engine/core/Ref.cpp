/*
 * Throws for a Ref that is dereferenced while null or expired.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

void ThrowMissingReference()
{
    throw std::logic_error("a reference is not set, or its target was destroyed");
}
