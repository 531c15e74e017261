#pragma once

#include "engine/ui/paint/Atlas.h"

struct FT_GlyphSlotRec_;

// Puts the glyph that FreeType has just loaded into the atlas. FreeType can make distance fields itself, but takes 3 ms
// for each, which stalls the first frame of every page; this measures only the texels near each piece of the outline.
Field MakeGlyphField(FT_GlyphSlotRec_& slot, float texelsPerEm);
