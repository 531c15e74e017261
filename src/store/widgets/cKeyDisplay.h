#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

class ClipPlayer;
class ParticleSystem;
struct VirtualItem;

// A row of icons that shows the keys held, with an effect on each icon that comes or goes.
class cKeyDisplay : public Component
{
public:
    static constexpr std::string_view m_StoreItemId = "currency_keys";

    std::vector<Ref<GameObject>> m_KeyIcons;
    std::vector<Ref<ParticleSystem>> m_KeyEffects; // one for each icon
    Ref<ClipPlayer> m_Animation;                   // optional; has "KeyDisplayOn"
    bool m_NoEffect = false;

    void Refresh(bool showEffect);
    void ShowEffect(int key);
    int KeyIconActiveCount() const;
    void ArtificallyIncreaseKeyCount(int increase); // shows keys that have arrived but are not granted yet
    void SetNoEffect(bool noEffect) { m_NoEffect = noEffect; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void onCurrencyBalanceChanged(const VirtualItem& currency, int balance, int amountAdded);
    void onGoodBalanceChanged(const VirtualItem& good, int balance, int amountAdded);
    Routine RefreshLater();
    void ShowIcons(int count);
    void ShowEffects(int from, int upTo);

    int m_CurrentAmount = 0;
};
