/*
 * Takes a snapshot of the running game as plain values, which can be searched or written as JSON.
 * Screen and progress are read each time, pages and level only once there is a game manager.
 * Before that their fields keep the defaults from the header, so a reader has to accept empty
 * states. The snapshot holds copies and doesn't follow the game, so a new one is needed after each
 * step.
 */
#include "playtest/Observation.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/cMasterManager.h"
#include "game/flow/cGameManager.h"
#include "game/pages/cUIManager.h"
#include "platform/phone/Overlay.h"
#include "run/cRunManager.h"
#include "run/shooting/cShootingBar.h"
#include "run/shooting/cShootingManager.h"
#include "run/tuning/cDifficultyManager.h"
#include "savedata/cSaveDataComponent_Player.h"
#include "social/players/cSocialPlayerManager.h"
#include "store/collection/cCharacterManager.h"
#include "store/economy/QorStore.h"
#include "store/economy/cQorStoreManager.h"

#include <nlohmann/json.hpp>

namespace
{
void ObserveScreen(Observation& seen)
{
    seen.overlay = Overlay::Kind();
    seen.texts = Canvas::VisibleTexts();
    for (const Button* button : Canvas::PressableButtons())
    {
        const Vec2 centre = button->Object().GetComponent<RectTransform>()->ScreenRect().Centre();
        // The rectangle counts y from the bottom and a target from the top: on a screen 1000 high,
        // a centre at 200 becomes 800.
        seen.buttons.push_back({button->Object().m_Name, int(centre.x), Screen::Height() - int(centre.y)});
    }
}

void ObservePages(Observation& seen, const cUIManager& pages)
{
    seen.transitioning = pages.IsTransitioning();
    // DEBUG_MENU_SCREEN is the upper bound of the search, so a page with a higher value would not
    // be reported. The names come in the order of the enum's values.
    for (int page = 0; page <= int(cPage::ePage::DEBUG_MENU_SCREEN); ++page)
        if (pages.IsPageActive(cPage::ePage(page)))
            seen.pages.emplace_back(EnumName(cPage::ePage(page)));
}

void ObserveLevel(Observation& seen, cMasterManager& hub)
{
    seen.game = EnumName(hub.m_GameManager->m_State);
    seen.run = EnumName(hub.m_RunManager->m_State);
    seen.shooting = EnumName(hub.m_ShootingManager->GetShootingState());
    // The direction is asked for only when the path has steps; otherwise side stays empty.
    if (hub.m_PathManager->GetNumberOfSteps() > 0)
        seen.side = EnumName(hub.m_PathManager->GetStepDirection());

    const cShootingBar& bar = *hub.m_ShootingManager->m_ShootingBar;
    seen.arrow = bar.ArrowPercentage();
    seen.gold = bar.m_fGoldBarPercentage;
    seen.green = bar.m_fGreenBarPercentage;
    seen.time = hub.m_TimeManager->GetTime();
    // Counts from 1: with no runs behind the player this is level 1.
    seen.level = hub.m_DifficultyManager->m_CurrentNumberOfRuns + 1;
}

// This is read even without a game manager, so the save, the social player, the store and the
// characters must exist before the first snapshot.
void ObserveProgress(Observation& seen, cMasterManager& hub)
{
    using Player = cSaveDataComponent_Player;
    seen.score = hub.m_PlayerSave()->GetStatAsInt(Player::eStats::PLAYER_SCORE, Player::eStatType::RUN_STAT);
    seen.best = hub.m_SocialManager()->m_Me->GetHighscore("Main");
    seen.keys = hub.m_StoreManager()->GetItemBalance(QorStore::KEYS_CURRENCY_ITEM_ID);
    seen.owned = hub.m_CharacterManager->m_NumUnlockedCharacters;
}

// Keeps three decimals, so 12.34567 is written as 12.346.
double Rounded(double value)
{
    return std::round(value * 1000) / 1000;
}
} // namespace

Observation Observation::Take()
{
    Observation seen{.clock = Time::SinceStart(), .errors = Log::ErrorCount()};
    ObserveScreen(seen);
    ObserveProgress(seen, Hub());
    // The level's managers are dereferenced without a check of their own, and this condition
    // stands for all of them.
    if (Hub().m_GameManager)
    {
        ObservePages(seen, *Hub().m_UIMAnager);
        ObserveLevel(seen, Hub());
    }
    return seen;
}

std::string Observation::ToJson() const
{
    Json targets = Json::array();
    for (const Target& button : buttons)
        targets.push_back({{"name", button.name}, {"x", button.x}, {"y", button.y}});
    return WriteJson({{"clock", Rounded(clock)},
                      {"game", game},
                      {"run", run},
                      {"shooting", shooting},
                      {"pages", pages},
                      {"transitioning", transitioning},
                      {"overlay", overlay},
                      {"buttons", targets},
                      {"texts", texts},
                      {"side", side},
                      {"arrow", Rounded(arrow)},
                      {"gold", Rounded(gold)},
                      {"green", Rounded(green)},
                      {"time", Rounded(time)},
                      {"level", level},
                      {"score", score},
                      {"best", best},
                      {"keys", keys},
                      {"owned", owned},
                      {"errors", errors},
                      {"draw_calls", drawCalls}});
}

bool Observation::HasPage(std::string_view name) const
{
    return std::ranges::find(pages, name) != pages.end();
}

// Counts the pages as well as looking for the title, since another page may lie over it. Title and
// frame counter make two, which passes, but title and any other page make two against an allowed
// one.
bool Observation::ShowsOnlyTheTitle() const
{
    return HasPage("TITLE_SCREEN") && pages.size() == (HasPage("FRAMERATE_OVERLAY_SCREEN") ? 2 : 1);
}

// The match is by part and heeds case. An empty part matches as soon as there is any text at all.
bool Observation::HasText(std::string_view part) const
{
    return std::ranges::any_of(texts, [&](const std::string& text) { return text.find(part) != text.npos; });
}

// Among buttons of the same name the first wins. The pointer leads into this snapshot's own list,
// so it must not outlive the snapshot or a change to that list; null means that no pressable
// button has the name.
const Observation::Target* Observation::FindButton(std::string_view name) const
{
    const auto button = std::ranges::find(buttons, name, &Target::name);
    return button != buttons.end() ? &*button : nullptr;
}
