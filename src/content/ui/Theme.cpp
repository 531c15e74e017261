/*
 * Looks the interface's three fonts up by name on each call, keeping nothing.
 */
#include "content/ui/Theme.h"

#include "engine/ui/paint/Font.h"

Font& Fonts::Display()
{
    return Font::Named("LeagueSpartan-Black");
}

Font& Fonts::Body()
{
    return Font::Named("LeagueSpartan-Bold");
}

Font& Fonts::Icons()
{
    return Font::Named("FontAwesome");
}
