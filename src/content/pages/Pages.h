#pragma once

class GameObject;
class Interface;

void BuildLoadingScreen();    // a camera and a canvas of its own
GameObject& BuildInterface(); // the camera "UICamera", and the root "UI" with the page manager and every page

// In drawing order.
void BuildMoveTutorialPage(Interface& ui);
void BuildDefenderTutorialPage(Interface& ui);
void BuildShootingTutorialPage(Interface& ui);
void BuildGameTextPage(Interface& ui);
void BuildTransitionPage(Interface& ui);
void BuildTitlePage(Interface& ui);
void BuildSuccessPage(Interface& ui);
void BuildFailedPage(Interface& ui);
void BuildCharacterSelectPage(Interface& ui);
void BuildPitchSelectPage(Interface& ui);
void BuildFreeGiftPage(Interface& ui);
void BuildLockerPage(Interface& ui);
void BuildLockersTutorialPage(Interface& ui);
void BuildCharacterUnlockedPage(Interface& ui);
void BuildContinuePage(Interface& ui);
void BuildShowAdsPage(Interface& ui);
void BuildRateMePage(Interface& ui);
void BuildSettingsPage(Interface& ui);
void BuildCreditsPage(Interface& ui);
void BuildQualityPage(Interface& ui);
void BuildDebugMenuPage(Interface& ui);
void BuildNotificationsPage(Interface& ui);
void BuildMessagePage(Interface& ui);
void BuildPrivacyPage(Interface& ui);
void BuildVideoLoadingPage(Interface& ui);
void BuildFrameRatePage(Interface& ui);
