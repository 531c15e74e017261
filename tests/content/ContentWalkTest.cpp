// Clips, events, triggers and terms are named by text, so the compiler cannot see a slip in one. This walk does.

#include "app/notifications/cUserNotificationManager.h"
#include "content/pages/friends/InviteList.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/storage/Terms.h"
#include "game/audio/cAudioManager.h"
#include "game/cMasterManager.h"
#include "run/characters/cObstaclesManager.h"
#include "run/court/cCameraManager.h"
#include "run/court/cParticlesManager.h"
#include "run/shooting/ShootingSpots.h"
#include "social/widgets/cLeaderboardDisplay.h"
#include "store/collection/cCarouselScreen.h"
#include "store/collection/cCharacterManager.h"
#include "store/collection/cPitchManager.h"
#include "support/GameTest.h"

#include <fmt/core.h>

#include <regex>
#include <set>

namespace
{
using Names = std::set<std::string>;

// Unlike Scene::FindAll, on inactive objects too.
template <class T>
std::vector<T*> Every()
{
    std::vector<T*> found;
    for (GameObject* root : Scene::Roots())
        std::ranges::copy(root->GetComponentsInChildren<T>(), std::back_inserter(found));
    return found;
}

// --- The sources ---

struct Statement
{
    std::string file;
    std::string code; // with its texts taken out
    std::vector<std::string> texts;
};

// Keeps those that hold a text. Comments and character literals are skipped, since they may hold quotes.
void ReadStatements(const Path& file, std::vector<Statement>& statements)
{
    const std::string source = Files::Read(file).value();
    // A statement runs from one semicolon to the next, so the heading of an if or a loop, braces
    // and all, counts with the first statement in its body. What follows the last semicolon of a
    // file is dropped.
    Statement statement{.file = file.filename()};
    // Each branch leaves the index on the last character it used up, and the loop's increment
    // steps past it. A comment on a last line without a line break makes find return npos; without
    // the min, the increment would wrap that to 0 and read the file again without end. Raw strings
    // are passed over whole and never become texts. A quote mark after a hexadecimal digit is
    // taken as a digit separator, as in 1'000, and not as the start of a character literal.
    for (std::size_t at = 0; at < source.size(); ++at)
        if (source.compare(at, 2, "//") == 0 || source.compare(at, 8, "#include") == 0)
            at = std::min(source.find('\n', at), source.size());
        else if (source.compare(at, 3, "R\"(") == 0)
            at = source.find(")\"", at) + 1;
        else if (source[at] == '"' || (source[at] == '\'' && !std::isxdigit(source[at - 1])))
        {
            // The inner loop stops at the same kind of quote that opened the literal and jumps
            // over whatever follows a backslash, so an escaped quote does not end it. Escapes stay
            // in the text as they are spelt in the source. A literal that never closes makes at()
            // throw instead of running off the end.
            const std::size_t opening = at;
            for (++at; source.at(at) != source[opening]; ++at)
                at += source[at] == '\\';
            // Both quotes are left out: with the opening at 4 and the closing at 9, the text is
            // the 4 characters from 5. A character literal is passed over without being kept.
            if (source[opening] == '"')
                statement.texts.push_back(source.substr(opening + 1, at - opening - 1));
        }
        else if (source[at] != ';')
            statement.code += source[at];
        else if (Statement ended = std::exchange(statement, {.file = file.filename()}); !ended.texts.empty())
            statements.push_back(std::move(ended));
}

std::vector<Statement> ReadSources()
{
    // Statements of the whole source tree go into one list; each carries its bare file name, which
    // is what a report shows.
    std::vector<Statement> statements;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FixtureFile("../../src")))
        if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
            ReadStatements(entry.path(), statements);
    return statements;
}

// The walk has two halves. WalkScene gathers the clip and trigger names that exist and checks what
// scene objects and clips refer to; WalkSources then compares the names in the code with those
// sets, so it has to come last of the two. Whatever is not found goes through Require into
// m_Missing, so that one run reports the gaps together instead of stopping at the first.
class ContentWalk : public GameTest
{
protected:
    // --- What is built ---

    static void InstantiateTemplates()
    {
        // The shelf is switched off before anything is put on it, so the copies are never active
        // in the hierarchy; Every still finds them there.
        GameObject& shelf = Scene::Find("UI")->AddChild("Templates");
        shelf.SetActive(false);
        // A template may be empty and is then passed over. The casts to void give both arms of the
        // conditional the same type.
        const auto add = [&](const ObjectTemplate& source) { source ? void(Instantiate(source, &shelf)) : void(); };
        for (const auto& character : Hub().m_CharacterManager->m_Characters)
        {
            GameObject& figure = Instantiate(character.m_CharacterModel, &shelf);
            // Reports cite an object by its name, so the store id tells which character's figure
            // lacks something.
            figure.m_Name = character.m_StoreID;
            Hub().m_ObstaclesManager->PutOnRig(figure);
            add(character.m_LockerItemModel);
        }
        for (const auto& court : Hub().m_PitchManager->m_Pitches)
            add(court.m_PitchSelectModel);

        const cParticlesManager& effects = *Hub().m_ParticlesManager; // its flames and confetti are in the scene
        for (const ObjectTemplate& footstep :
             {effects.PFX_FootstepWood, effects.PFX_FootstepConcrete, effects.PFX_FootstepBlue,
              effects.PFX_FootstepGreen, effects.PFX_FootstepIce})
            add(footstep);
        // The list of screens is complete before the first copy is made, so adding objects inside
        // the loop does not disturb it. The same holds for the two loops below.
        for (const auto* carousel : Every<cCarouselScreen>())
            add(carousel->m_LockIcon);
        for (const auto* leaderboard : Every<cLeaderboardDisplay>())
            add(leaderboard->m_ItemTemplate);
        for (const auto* invites : Every<InviteList>())
            add(invites->m_RowTemplate);
    }

    void WalkScene()
    {
        // Safe to run more than once: names go into sets, so an object met again adds nothing new.
        for (const ClipPlayer* player : Every<ClipPlayer>())
        {
            for (const SharedClip& clip : player->Clips())
            {
                // Names from different players share one set. A name in the code therefore passes
                // if some player has such a clip, even if it is not the player that the code asks.
                m_Clips.insert(clip->m_Name);
                WalkClip(*clip, player->Object());
            }
            RequireClips(*player, {player->m_PlayOnEnable});
        }
        for (const Animator* animator : Every<Animator>())
            for (const Animator::StateLayer& layer : animator->Layers())
                WalkStates(layer.states, animator->Object());
    }

    void WalkStates(const std::deque<Animator::State>& states, GameObject& root)
    {
        // A follow-up state is looked up among the states of its own layer and must be there
        // exactly once: a missing name fails, and so does a duplicate, which would leave the
        // target unclear. An empty name means that no state follows. A state may also have no
        // clip.
        for (const Animator::State& state : states)
        {
            m_Triggers.insert(state.m_Triggers.begin(), state.m_Triggers.end());
            Require(state.m_Next.empty() || std::ranges::count(states, state.m_Next, &Animator::State::m_Name) == 1,
                    "state", state.m_Next, root.m_Name);
            if (state.m_Clip)
                WalkClip(*state.m_Clip, root);
        }
    }

    void WalkClip(const Clip& clip, GameObject& root)
    {
        // Track paths are resolved from the object that holds the player or animator, so the same
        // clip has to be checked again for each object that uses it.
        for (const Clip::Track& track : clip.m_Tracks)
        {
            GameObject* target = root.Find(track.path);
            Require(target, "track target", track.path, clip.m_Name);
            // A channel without a read function can be checked no further than its target.
            // Otherwise a trial read shows whether the object has what the channel drives, and a
            // throw fails the test directly, without passing through m_Missing.
            if (target && track.channel->read)
            {
                EXPECT_NO_THROW(track.channel->read(*target)) << clip.m_Name << " cannot drive " << track.path;
            }
        }
        for (const auto& [time, message] : clip.m_Events)
        {
            // Only components on the root itself count as answering; one on a child object does
            // not help.
            const auto answers = [&](const auto& component) { return component->Answers(message.method); };
            Require(std::ranges::any_of(root.Components(), answers), "answer to", message.method, clip.m_Name);
            // An event exactly at the end is allowed: in a clip of 0.2 seconds, 0.2 passes and
            // 0.21 is reported.
            Require(time <= clip.m_Length, "time for", message.method, clip.m_Name);
        }
    }

    void WalkShootingPositions()
    {
        // The names at a spot belong to three different players: the figure's, the hoop's and the
        // shooting camera's. The figure's is made here from its template, and one copy serves all
        // the spots.
        const ClipPlayer& figure =
            *Instantiate(Hub().m_ObstaclesManager->m_AnimationTemplate).GetComponent<ClipPlayer>();
        for (const cShootingPosition* spot : Every<cShootingPosition>())
        {
            RequireClips(figure, {spot->m_Anim, spot->m_AltAnim});
            RequireClips(*Hub().m_ShootingManager->m_HoopAnimation, {spot->m_HoopAnim, spot->m_HoopAltAnim});
            RequireClips(*Hub().m_CameraManager->m_ShootingAnimations,
                         {spot->m_AnimLeftCam, spot->m_AnimRightCam, spot->m_AltAnimLeftCam, spot->m_AltAnimRightCam});
        }
    }

    // Code names these by their enumerations, so every member must have a row. Of two rows with one id the manager
    // keeps the later, so every row's file must load, not just the first.
    template <class Id, class Info>
    void WalkAudio(const std::vector<Info>& list, Id Info::*id, Id end)
    {
        // The enumeration is taken to count up from 0 without gaps, with end just past its last
        // real member: if end is 3, then 0, 1 and 2 each need a row.
        for (int member = 0; member < int(end); ++member)
            Require(std::ranges::find(list, Id(member), id) != list.end(), "sound", EnumName(Id(member)), "audio.json");
        for (const Info& info : list)
            if (int(info.*id) >= 0 && info.*id != end) // the manager skips a row without an id
                Require(AudioClip::Load(info.filePath) != nullptr, "sound file", info.filePath, EnumName(info.*id));
    }

    // Those that are put together from pieces, and so are not to be found in the sources.
    void WalkComposedTerms()
    {
        // Each notice offers several sets of texts, and each set is three terms. Each is checked,
        // whichever set would be shown.
        for (const auto& notice : Hub().m_NotificationManager()->m_LocalNotifications)
            for (const auto& [title, subtitle, body] : notice.m_TextOptions)
                for (const std::string& term : {title, subtitle, body})
                    Require(Terms::Find(term), "term", term, notice.m_NotificationGroupName);
        // The terms are numbered by position in the list and not by id: three achievements need
        // Achievements/0, Achievements/1 and Achievements/2.
        for (std::size_t index = 0; index < Settings::TextList("achievement_ids").size(); ++index)
            Require(Terms::Find(fmt::format("Achievements/{}", index)), "term", std::to_string(index), "achievements");
    }

    // --- What the code asks for ---

    void WalkSources()
    {
        // These patterns run on code whose texts were taken out, so a call such as Play("Run")
        // reads Play() here. The second half catches names that are assigned to a clip variable or
        // listed in an array of clips.
        const std::regex namesClip(
            R"(\b(Play|PlayQueued|IsPlaying|Length|FindClip|Play\w*Anim|ClipName)\(|Clips?(\[\])? =)");
        // A statement that builds a clip defines names instead of asking for them, so it is left
        // out. The word boundary keeps FindClip( from matching, which does ask for one.
        const std::regex buildsClip(R"(\bClip\()");
        const std::regex namesTrigger(R"(\b((Set|Reset)?Trigger|ShowGameMessage|BeginTransition|MoveBox)\()");
        // Matched against the whole text, so a longer sentence that merely contains such a path is
        // not taken for a term.
        const std::regex isTerm(R"((UI|In Game UI|System|Debug|Social|Privacy|Notifications|Local\w+)/\w+)");
        const std::regex looksUp(R"(Terms::\w+\(\))"); // of the one text, which was taken out
        int clips = 0, triggers = 0, terms = 0;
        // The order of the tests decides how a text is judged. Terms come first, so one is checked
        // even inside a log call or beside a clip; next, log texts and clip definitions drop out;
        // and a statement that fits both the clip and the trigger pattern counts as naming clips.
        for (const auto& [file, code, texts] : ReadSources())
            for (const std::string& text : texts)
                if (std::regex_match(text, isTerm) || (texts.size() == 1 && std::regex_search(code, looksUp)))
                    terms += Require(Terms::Find(text), "term", text, file);
                else if (code.find("Log::") != code.npos || std::regex_search(code, buildsClip))
                    continue;
                else if (std::regex_search(code, namesClip))
                    clips += Require(m_Clips.contains(text), "clip", text, file);
                else if (std::regex_search(code, namesTrigger))
                    triggers += Require(m_Triggers.contains(text), "trigger", text, file);
        // If a pattern stopped matching after a renaming, nothing would be looked up and nothing
        // would be missing, and the walk would pass without checking. These floors prevent that;
        // they count names that were found, since Require returns false for the rest.
        EXPECT_TRUE(clips > 50 && triggers > 12 && terms > 200)
            << "the scan has lost its scent: " << clips << " clips, " << triggers << " triggers, " << terms << " terms";
    }

    void RequireClips(const ClipPlayer& player, const Names& names) // "" stands for none
    {
        for (const std::string& name : names)
            Require(name.empty() || player.FindClip(name), "clip", name, player.Object().m_Name);
    }

    bool Require(bool exists, std::string_view kind, std::string_view name, std::string_view namedBy)
    {
        // Being a set, it lists the same gap in the same place once and sorts the report by the
        // place that names it. A line reads like: audio.json: no sound "X".
        if (!exists)
            m_Missing.insert(fmt::format("{}: no {} \"{}\"", namedBy, kind, name));
        return exists;
    }

    Names m_Clips, m_Triggers, m_Missing;
};
} // namespace

TEST_F(ContentWalk, EverythingThatCodeOrASceneNamesExists)
{
    // The scene is walked before the title is reached and again once the templates are in it, so
    // names present at either moment are known before WalkSources asks for them.
    Player& player = Launch();
    WalkScene();
    player.ReachTitle();
    InstantiateTemplates();
    WalkScene();
    WalkShootingPositions();
    WalkComposedTerms();
    WalkSources();

    using Audio = cAudioManager;
    // The last argument is the first value that needs no row, which is COUNT for sounds and
    // NOT_SET for music and ambience.
    WalkAudio(Audio::m_Instance->m_SoundsList, &Audio::cSoundClipInfo::sound, Audio::eSound::COUNT);
    WalkAudio(Audio::m_Instance->m_MusicList, &Audio::cMusicClipInfo::music, Audio::eMusic::NOT_SET);
    WalkAudio(Audio::m_Instance->m_AmbientList, &Audio::cAmbientClipInfo::ambient, Audio::eAmbient::NOT_SET);

    EXPECT_TRUE(m_Missing.empty()) << Join({m_Missing.begin(), m_Missing.end()}, "\n");
}
