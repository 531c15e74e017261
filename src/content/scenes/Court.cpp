#include "content/scenes/Court.h"

#include "content/courts/Field.h"
#include "content/effects/CourtEffects.h"
#include "content/figures/BackNumbers.h"
#include "content/figures/BallModel.h"
#include "content/figures/Rig.h"
#include "content/figures/Roster.h"
#include "content/scenes/CourtCameras.h"
#include "content/scenes/CourtDifficulty.h"
#include "content/scenes/CourtLabels.h"
#include "content/shooting/ShootingSet.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "run/cInputManager.h"
#include "run/cRunManager.h"
#include "run/characters/cAbovePlayerNumberManager.h"
#include "run/characters/cObstacleNumbersManager.h"
#include "run/characters/cObstaclesManager.h"
#include "run/court/cBallManager.h"
#include "run/court/cFieldChunk.h"
#include "run/court/cParticlesManager.h"
#include "run/looks/cColoursManager.h"
#include "run/score/cMultiplierManager.h"
#include "run/score/cScoreManager.h"
#include "run/shooting/cShootingBar.h"
#include "run/timer/cTimerBar.h"
#include "run/tuning/cDifficultyManager.h"

namespace
{
template <class Manager>
Manager& AddManager(std::string name)
{
    return Scene::AddObject(std::move(name)).AddComponent<Manager>();
}

// Unlike Scene::FindAll it also looks into pages that are not shown.
template <class Part>
Part* FindInInterface()
{
    for (const GameObject* root : Scene::Roots())
        if (Part* part = root->GetComponentInChildren<Part>())
            return part;
    return nullptr;
}

// In a frame, taps and the timer come before the run: the tap that starts a level is then not also its first pass, and
// no pass can slip in after the time is up.
void AddRules()
{
    LoadDifficultyTables(AddManager<cDifficultyManager>("DifficultyManager"));
    AddManager<cPathManager>("PathManager");
    AddManager<cInputManager>("InputManager");
    AddManager<cTimeManager>("TimeManager").m_TimerBar = FindInInterface<cTimerBar>();
    AddManager<cRunManager>("RunManager");
    AddManager<cScoreManager>("ScoreManager");

    auto& multiplier = AddManager<cMultiplierManager>("MultiplierManager");
    AddMultiplierText(multiplier);
    AddGoldLevels(multiplier);
}

void AddArena()
{
    auto& field = AddManager<cFieldManager>("FieldManager");
    BuildField(field);
    field.m_ScreenMaxSize = RunCameraReach;
    AddEffectTemplates(AddManager<cParticlesManager>("ParticlesManager"));

    auto& shooting = AddManager<cShootingManager>("ShootingManager");
    shooting.m_ShootingBar = FindInInterface<cShootingBar>();
    BuildShootingSet(field.m_ShootingChunk->Object().AddChild("ShootingSet"), shooting);
}

// What the ball bounces on. Just above it lies the trigger that sounds a bounce, also that of a dribble.
void AddFloor()
{
    GameObject& floor = Scene::AddObject("Floor", {0, -1, 0});
    floor.m_Layer = Layer::Floor;
    floor.AddComponent<BoxCollider>().m_Size = {100, 2, 100};

    auto& trigger = floor.AddComponent<BoxCollider>();
    trigger.m_Size = {100, 2.4f, 4000}; // as long as any level
    trigger.m_IsTrigger = true;
}

void AddBall()
{
    auto& ball = AddManager<cBallManager>("Ball");
    ball.m_RigidBody = ball.Object().AddComponent<RigidBody>();
    ball.m_RigidBody->m_Radius = BallRadius;
    AddBallModel(ball.Object());
    AddBallEffects(ball);
}

// The pools dress their people as they wake, so colours and numbers come first.
void AddPeople()
{
    LoadSkinAndHairColours(AddManager<cColoursManager>("ColoursManager"));
    AddBackNumbers(AddManager<cObstacleNumbersManager>("ShirtNumbers").Object());
    AddOverheadLabels(AddManager<cAbovePlayerNumberManager>("OverheadLabels"));

    auto& people = AddManager<cObstaclesManager>("ObstaclesManager");
    people.m_StandardTemplate = BuildCourtCharacter;
    people.m_AnimationTemplate = BuildRig;
    people.m_AmountToFillPools = 7; // with quick passes, beaten runners linger for several rounds
}
} // namespace

void BuildCourt()
{
    BuildCourtCameras();
    AddRules();
    AddArena();
    AddFloor();
    AddBall();
    AddPeople();
}
