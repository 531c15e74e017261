#pragma once

#include "content/figures/wardrobe/Wardrobe.h"
#include "engine/render/Material.h"

// An outfit on a physique. Its mesh is sewn when it is first drawn, and then shared by all who wear it.
class Costume
{
public:
    Costume(Outfit outfit, Physique physique) : m_Outfit(std::move(outfit)), m_Physique(physique) {}

    const SharedMesh& GetMesh();
    void ForgetMeshIfUnworn();
    Physique GetPhysique() const { return m_Physique; }

private:
    Outfit m_Outfit;
    Physique m_Physique;
    SharedMesh m_Mesh;
};

using SharedCostume = std::shared_ptr<Costume>;

// What one character's model is made of. As an ObjectTemplate, it builds that model.
struct FigureModel
{
    // For each of the heads, that head with each of its hair styles: one renderer then draws both.
    using Heads = std::vector<std::vector<SharedCostume>>;

    SharedCostume body;
    std::shared_ptr<const Heads> heads; // none for a mascot, whose head is part of its body
    SharedMaterial material;            // of MakeFigureMaterial
    SharedMaterial shirt;
    std::optional<Colour> numberColour; // none: no number on its back

    void operator()(GameObject& model) const;
};

struct cTeamColours;

SharedMaterial MakeFigureMaterial(const cTeamColours& kit, Colour skin, Colour hair);
