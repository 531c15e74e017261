// Makes every sound of the game. The build runs it as `soundsmith FOLDER`; the same code gives the same bytes.

#include "effects/Court.h"
#include "effects/Crowd.h"
#include "effects/Interface.h"
#include "kit/Mastering.h"
#include "kit/Wav.h"
#include "music/Jingles.h"
#include "music/Tunes.h"

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

namespace
{
// One output file: how to make the clip and how to master it.
struct Recipe
{
    std::string name;
    double loudness; // dB; the more often a sound is heard, the lower it sits
    // A plain function pointer, so the lambdas in the table may capture nothing.
    Clip (*make)();
    // Its presence alone selects loop mastering, and entries that leave it out become one-shots.
    std::optional<double> loopSeconds = {};
};

// Names must be unique, since each becomes a file name and a second clip of the same name would
// overwrite the first. The table is filled before main starts, so an exception from
// MainTuneSeconds would not reach the handler there.
const Recipe Recipes[] = {
    {"main_music", -19, MainTune, MainTuneSeconds()},
    {"results_sting", -17, ResultsSting},
    {"crowd_idle_loop", -29, CrowdMurmur, CrowdLoopSeconds},
    {"crowd_cheer", -19, CrowdCheer},
    {"crowd_groan", -20, CrowdGroan},

    {"ball_bounce", -22, BallBounce},
    {"player_pass", -22, Pass},
    {"pass_fail", -20, Interception},
    {"footstep_left", -31, [] { return Footstep(0.93); }},
    {"footstep_right", -31, [] { return Footstep(1.07); }},
    {"footstep_squeak_left", -32, RisingSqueak},
    {"footstep_squeak_right", -32, StutteringSqueak},
    {"jump_1", -23, [] { return Jump(0.85, 0.42); }},
    {"jump_2", -23, [] { return Jump(0.96, 0.3); }},
    {"jump_3", -23, [] { return Jump(1.1, 0.38); }},
    {"jump_4", -23, [] { return Jump(1.24, 0.26); }},
    {"dunk_1", -17, [] { return Dunk(0.84, 2); }},
    {"dunk_2", -17, [] { return Dunk(0.95, 5); }},
    {"dunk_3", -17, [] { return Dunk(1.08, 0); }},
    {"dunk_4", -17, [] { return Dunk(1.22, 3); }},
    {"referee_whistle", -22, Whistle},
    {"fail_buzz", -20, Buzzer},

    {"button_press", -22, ButtonPress},
    {"character_select_left_right", -25, CarouselStep},
    {"score_tick", -29, ScoreTick},
    {"pickup", -20, Pickup},
    {"keys_tick_up", -22, KeyArrives},
    {"hoop_select", -22, LockerOpens},
    {"hoop_closing", -22, LockerCloses},
    {"hoops_shuffle", -21, LockersShuffle},

    {"gold_1", -18, FirstGold},
    {"gold_2", -17, SecondGold},
    {"gold_3", -16, ThirdGold},
    {"prize_select", -18, PrizeReveal},
    {"gift_box_open", -17, GiftFanfare},
    {"failed_hoops_screen", -17, LockersLost},
    {"successful_hoops_sting", -15, LockersWon},
    {"celebratory_sting", -15, Celebration},
};

// The recipe's clip is made afresh here, on each call. For a loop, the length passed on is the
// musical one, which may be shorter than the clip: the main tune brings its ring-out along.
Clip Master(const Recipe& recipe)
{
    if (recipe.loopSeconds)
        return MasterLoop(recipe.make(), recipe.loudness, *recipe.loopSeconds);
    return MasterOneShot(recipe.make(), recipe.loudness);
}

void WriteAll(const std::filesystem::path& folder)
{
    // Creates missing parents too, and accepts a folder that is already there.
    std::filesystem::create_directories(folder);
    // Each clip is made, mastered and written before the next is begun. An exception ends the run
    // and leaves the files written so far.
    for (const Recipe& recipe : Recipes)
        WriteWav(folder / (recipe.name + ".wav"), Master(recipe));
}
} // namespace

// The whole body is a try block, so a wrong argument count, a misspelt note, a sound font that
// fails to load and a file that cannot be written all end as one line on stderr and exit code 1,
// which a build can detect.
int main(int argc, char** argv)
try
{
    if (argc != 2)
        throw std::invalid_argument("usage: soundsmith OUTPUT_FOLDER");
    WriteAll(argv[1]);
    return 0;
}
catch (const std::exception& error)
{
    std::fprintf(stderr, "soundsmith: %s\n", error.what());
    return 1;
}
