/*
 * Builds the whole interface in code: a canvas with its camera, helper components on the root,
 * then the pages one after another under that same root. When the pages stand, a last walk over
 * the tree gives cTapToPlay the rectangles of the widgets that take pointer input. The caller gets
 * the root object back.
 */
#include "content/pages/Pages.h"

#include "content/ui/Page.h"
#include "engine/ui/Canvas.h"
#include "game/flow/cTapToPlay.h"
#include "game/pages/LayoutHelpers.h"
#include "game/pages/cScreenShotHelper.h"
#include "game/pages/cUIManager.h"

namespace
{
void BuildPages(Interface ui)
{
    // The order of the calls is the drawing order, so a page built later lies over the earlier
    // ones.
    BuildMoveTutorialPage(ui);
    BuildDefenderTutorialPage(ui);
    BuildGameTextPage(ui);
    BuildShootingTutorialPage(ui); // its advice covers the keys, to leave the court in view
    BuildTransitionPage(ui);
    BuildTitlePage(ui);
    BuildSuccessPage(ui);
    BuildFailedPage(ui);

    BuildCharacterSelectPage(ui);
    BuildPitchSelectPage(ui);
    BuildFreeGiftPage(ui);
    BuildLockerPage(ui);
    BuildLockersTutorialPage(ui);
    BuildCharacterUnlockedPage(ui);

    BuildContinuePage(ui);
    BuildShowAdsPage(ui);
    BuildRateMePage(ui);
    BuildSettingsPage(ui);
    BuildCreditsPage(ui);
    BuildQualityPage(ui);
    BuildDebugMenuPage(ui);
    BuildNotificationsPage(ui);
    BuildMessagePage(ui);

    BuildPrivacyPage(ui);

    BuildVideoLoadingPage(ui);
    BuildFrameRatePage(ui);
}

// A tap that a widget takes must not also start a run.
void ShieldWidgetsFromTapToPlay(GameObject& root)
{
    // The title page brings the cTapToPlay, and the pointer to it is used unchecked, so the pages
    // must be built first. A widget added after this walk is not in the list.
    auto& areas = root.GetComponentInChildren<cTapToPlay>()->m_ButtonRect;
    root.ForEachInTree([&](GameObject& object) {
        const auto* graphic = object.GetComponent<Graphic>();
        if (object.GetComponent<PointerTarget>() || (graphic && graphic->m_BlocksPointer))
            areas.push_back(object.GetComponent<RectTransform>());
    });
}
} // namespace

GameObject& BuildInterface()
{
    const Widget root = AddCanvas("UI", "UICamera");
    root.Get<Canvas>().m_Camera->Object().AddComponent<cScreenShotHelper>();
    root.Add<cGetUIReferenceRes>();
    root.Add<cUIManager>();
    BuildPages(Interface(root.Object()));
    ShieldWidgetsFromTapToPlay(root.Object());
    return root.Object();
}
