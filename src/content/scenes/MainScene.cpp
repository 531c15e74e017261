/*
 * Puts together the main scene in the order in which its parts start.
 */
#include "content/pages/Pages.h"
#include "content/scenes/Court.h"
#include "content/scenes/Scenes.h"
#include "game/flow/cGameManager.h"
#include "game/results/ResultsScreens.h"
#include "game/tutorials/TutorialHints.h"
#include "game/tutorials/cTutorialManager.h"

void BuildMainScene()
{
    // The interface comes first: the court's managers look up their bars in it, and the tutorial
    // and game managers below take their parts from it.
    GameObject& interface = BuildInterface();
    BuildCourt();

    AddFreeGifts();

    auto& tutorials = Scene::AddObject("TutorialManager").AddComponent<cTutorialManager>();
    tutorials.m_TapController = interface.GetComponentInChildren<cTutorialTapController>();

    // Last: its start opens the title, and that needs everything else.
    auto& game = Scene::AddObject("GameManager").AddComponent<cGameManager>();
    game.m_ResultsRoundUpScreen = interface.GetComponentInChildren<cResultsRoundUpScreen>();
}
