#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class Graphic;
class Renderer;

// Feeds a wrapping clock to an animated shader. The first target that is set lends its material to the others.
class cMaterialTimeProperty : public Component
{
public:
    Ref<Graphic> m_Image;
    Ref<Renderer> m_Renderer;
    Ref<Graphic> m_TextSubMeshUI;
    std::string m_MaterialPropertyName = "_MaterialTime";
    float m_TimeMultiplier = 1;
    float m_TimeMax = 1;

    void SetupImageMaterial() { ShareWith(*m_Image); }
    void SetupRendererMaterial(bool bForceChange);
    void SetupInlineGraphicMaterial() { ShareWith(*m_TextSubMeshUI); }

private:
    void Start() override;
    void Update() override;
    void ShareWith(Graphic& graphic);

    float m_CurrentTime = 0;
    SharedMaterial m_MaterialInstance;
};
