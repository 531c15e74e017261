/*
 * Assembles a character's model: a skeleton, a Puppeteer to finish its pose, a body, optional
 * heads and a shirt. Costumes hold the meshes and sew them on demand; renderers take them up when
 * shown and, on the interface layer, give them back when hidden. Colour comes from the material,
 * so figures in different kits can share one mesh.
 */
#include "content/figures/FigureModel.h"

#include "content/figures/Puppeteer.h"
#include "content/figures/Shirt.h"
#include "run/looks/RandomLooks.h"
#include "run/looks/cCharacterColours.h"
#include "run/looks/cCharacterNumbers.h"

namespace
{
// The slots are those of KitColour.
constexpr const char* KitSurface = R"(
    uniform vec4 _Shoe, _Jersey_Main, _Jersey_Alt, _Shorts, _Hair, _Skin, _OnFire;

    vec4 Surface(Fragment f)
    {
        vec4 dye = f.paint == 1 ? _Shoe : f.paint == 2 ? _Jersey_Main : f.paint == 3 ? _Jersey_Alt
                 : f.paint == 4 ? _Shorts : f.paint == 5 ? _Hair : f.paint == 6 ? _Skin : vec4(1);
        return vec4(mix(f.colour.rgb * dye.rgb, vec3(1.0, 0.55, 0.1), _OnFire.x), 1);
    })";

// Has no mesh until the end of its first frame on show: of a carousel's figures, only the few in view cost anything.
class CostumeRenderer : public Renderer
{
public:
    CostumeRenderer(SharedCostume costume, SharedMaterial material, const Skeleton& skeleton)
        : Renderer(nullptr, std::move(material)), m_Costume(std::move(costume))
    {
        m_Joints = skeleton.Bones();
    }

private:
    void LateUpdate() override
    {
        if (!m_Mesh)
            m_Mesh = m_Costume->GetMesh();
    }

    // On court a figure is soon back, and must not be sewn again in the middle of a level.
    void OnDisable() override
    {
        Renderer::OnDisable();
        if (Object().m_Layer != Layer::UI)
            return;
        // This renderer lets go first, or the costume would still count it as a wearer and keep
        // the mesh.
        m_Mesh = nullptr;
        m_Costume->ForgetMeshIfUnworn();
    }

    SharedCostume m_Costume;
};

// Each style is a whole head with its hair, under a face object that groups the styles. Both start
// inactive, so nothing is sewn for a style until it is switched on.
void AddHeads(const FigureModel& figure, GameObject& model, const Skeleton& skeleton)
{
    auto& heads = model.AddComponent<cRandomiseHead>();
    for (const std::vector<SharedCostume>& styles : *figure.heads)
    {
        GameObject& head = skeleton[Bone::Head].AddChild("face");
        head.SetActive(false);
        heads.m_Heads.push_back(&head);
        auto& hair = head.AddComponent<cRandomiseHairStyle>();
        for (const SharedCostume& costume : styles)
        {
            GameObject& style = head.AddChild("hair_style");
            style.SetActive(false);
            style.AddComponent<CostumeRenderer>(costume, figure.material, skeleton);
            hair.m_HairStyles.push_back(&style);
        }
    }
}
} // namespace

const SharedMesh& Costume::GetMesh()
{
    if (!m_Mesh)
        m_Mesh = Wardrobe::Get().Sew(m_Outfit, m_Physique);
    return m_Mesh;
}

// The costume's own pointer counts as one. With three wearers the count is 4, and the mesh goes
// once the last of them has dropped it; the next GetMesh sews it afresh.
void Costume::ForgetMeshIfUnworn()
{
    if (m_Mesh.use_count() == 1)
        m_Mesh = nullptr;
}

void FigureModel::operator()(GameObject& model) const
{
    model.m_Name = "Model";
    GameObject& figure = model.AddChild("figure");
    const Skeleton skeleton(figure);
    figure.AddComponent<Puppeteer>(skeleton, body->GetPhysique());
    figure.AddComponent<CostumeRenderer>(body, material, skeleton);
    if (heads)
        AddHeads(*this, model, skeleton);

    GameObject& top = skeleton[Bone::Chest].AddChild("shirt");
    // The number's marker hangs beneath this object, so shirt and number both follow the wearer's
    // build.
    top.SetLocalScale(body->GetPhysique().TrunkScale());
    Shirt::AddWorn(top, shirt);

    auto& colours = model.AddComponent<cCharacterColours>();
    colours.m_bIsMascot = !heads;
    // Without a number colour the model gets no cCharacterNumbers and no marker to hang a number
    // on.
    if (!numberColour)
        return;
    colours.m_NumberColour = *numberColour;
    model.AddComponent<cCharacterNumbers>().m_BackNumberMarker =
        &top.AddChild("back_number", {0, Shirt::PrintHeight, 0});
}

// The shader is made once and shared, while each call returns a new material, because the dyes
// differ by character. The names set here must match the uniforms in KitSurface.
SharedMaterial MakeFigureMaterial(const cTeamColours& kit, Colour skin, Colour hair)
{
    static const SharedShader shader =
        std::make_shared<Shader>(Shader{.m_Name = "Figure", .m_Surface = KitSurface, .m_PerVertex = true});
    auto material = std::make_shared<Material>(shader);
    material->SetColour("_Shoe", kit.Shoe);
    material->SetColour("_Jersey_Main", kit.JerseyMain);
    material->SetColour("_Jersey_Alt", kit.JerseyAlt);
    material->SetColour("_Shorts", kit.Shorts);
    material->SetColour("_Hair", hair);
    material->SetColour("_Skin", skin);
    return material;
}
