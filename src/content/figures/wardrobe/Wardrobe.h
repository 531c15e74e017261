#pragma once

#include "content/figures/Skeleton.h"
#include "content/figures/wardrobe/Tailor.h"

#include <map>

// One thing that a figure is made of, be it a hat or its own nose.
struct Garment
{
    std::string name;
    Dye main;
    Dye trim;
};

using Outfit = std::vector<Garment>;

// The kit of shapes that the roster dresses its characters from. A garment is one or more pieces, each on one bone:
// - on the head, eyes and mouths, measured from the centre of the skull;
// - on the hips, chest, tail and cape, from the floor below a standing figure of ordinary girth;
// - on a limb, from its upper end (palm and ankle for hand and foot). It is cut for the right and worn on both sides.
class Wardrobe
{
public:
    using Cut = void (*)(Tailor&);

    static const Wardrobe& Get();

    void Add(std::string_view garment, Bone bone, Cut cut) { m_Pieces.insert({garment, {bone, cut}}); }
    bool Has(std::string_view garment) const { return m_Pieces.contains(garment); }
    SharedMesh Sew(const Outfit& outfit, Physique physique) const; // for a renderer whose joints are the bones

private:
    struct Piece
    {
        Bone bone;
        Cut cut;
    };

    Wardrobe();

    std::multimap<std::string_view, Piece> m_Pieces;
};

// The rails, a file each.
void StockFaces(Wardrobe& wardrobe);
void StockHair(Wardrobe& wardrobe);
void StockHats(Wardrobe& wardrobe);
void StockMasks(Wardrobe& wardrobe);
void StockBeasts(Wardrobe& wardrobe);
void StockClothes(Wardrobe& wardrobe);
void StockGear(Wardrobe& wardrobe);
