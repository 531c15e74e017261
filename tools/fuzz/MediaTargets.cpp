#include "fuzz/Targets.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/video/Mp4Tables.h"
#include "engine/video/VideoPlayer.h"

#include <sstream>

namespace Fuzz
{
// What the check lets through goes on to the decoder, whose index and pictures must then stay small.
void FeedTrailer(Subject& subject, std::string_view input)
{
    std::istringstream stream{std::string(input)};
    if (Mp4Tables::Refusal(stream))
        return;
    Player& player = subject.Running();
    const Path file = Paths::Data() / "fuzzed.mp4";
    WriteFile(file, input);
    GameObject& object = Scene::AddObject("Fuzzed video");
    object.AddComponent<VideoPlayer>().Play(file);
    player.Step(30);
    Destroy(&object);
}
} // namespace Fuzz
