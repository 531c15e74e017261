/*
 * Keeps the named cuts and sews an outfit into one mesh. Get builds the single wardrobe on first
 * use, and its constructor lets the Stock functions fill it. Sew sets each garment's dyes, then
 * hands its pieces to SewPiece, which places the tailor before running the cut.
 */
#include "content/figures/wardrobe/Wardrobe.h"

namespace
{
void FitToLimb(Tailor& tailor, Bone limb, Side side, Physique physique)
{

    // Brawn widens a limb without lengthening it, except for a hand, which grows whole. A foot
    // takes only the root, so a brawn of 1.44 makes it 1.2 times as thick.
    const float thickness = limb == Bone::Foot ? std::sqrt(physique.brawn) : physique.brawn;
    const float length = limb == Bone::Hand ? thickness : 1;
    tailor.Joint(Skeleton::Index(limb, side)).Scale({thickness * Sign(side), length, thickness}).Detail(8);
}

void FitToTrunk(Tailor& tailor, Bone bone, Physique physique)
{
    // Undoes the bone's rest position, so that cuts can measure from the floor.
    tailor.Joint(int(bone)).Move(-Skeleton::RestPosition(bone)).Detail(10);
    if (bone >= Bone::Head && bone <= Bone::Shout)
        tailor.Move(Skeleton::HeadCentre);
    else
        tailor.Scale(physique.TrunkScale());
}

void SewPiece(Tailor& tailor, Bone bone, Wardrobe::Cut cut, Physique physique)
{
    // A trunk piece is sewn in the right-hand pass alone. At keeps one limb's joint and scale from
    // carrying over to the other.
    for (const Side side : BothSides)
        tailor.At({}, {}, [&] {
            if (Skeleton::IsLimb(bone))
                FitToLimb(tailor, bone, side, physique);
            else if (side == Side::Right)
                FitToTrunk(tailor, bone, physique);
            else
                return;
            tailor.Main();
            cut(tailor);
        });
}
} // namespace

Wardrobe::Wardrobe()
{
    for (const auto stock : {StockFaces, StockHair, StockHats, StockMasks, StockBeasts, StockClothes, StockGear})
        stock(*this);
}

const Wardrobe& Wardrobe::Get()
{
    static const Wardrobe wardrobe;
    return wardrobe;
}

SharedMesh Wardrobe::Sew(const Outfit& outfit, Physique physique) const
{
    Tailor tailor;
    for (const Garment& garment : outfit)
    {
        tailor.m_Main = garment.main;
        tailor.m_Trim = garment.trim;
        // A name that was never stocked gives an empty range and adds nothing.
        for (auto [piece, end] = m_Pieces.equal_range(garment.name); piece != end; ++piece)
            SewPiece(tailor, piece->second.bone, piece->second.cut, physique);
    }
    return tailor.Build();
}
