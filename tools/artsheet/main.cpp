// Draws the characters, or strips of frames from their clips, into one picture: for whoever works on them.

#include "content/figures/BallModel.h"
#include "content/figures/Rig.h"
#include "content/figures/Roster.h"
#include "content/figures/Skeleton.h"
#include "desktop/OffscreenContext.h"
#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace
{
using Character = cCharacterManager::cCharacterItem;

// The pose in which DrawCharacters shows everyone, at time 0 of the clip.
constexpr const char* IdleClip = "bball_player_character_select_idle";

// The values here are the defaults that the help prints. `first` is where the sheet of characters
// starts or, when clips are named, the one character who performs them.
struct Options
{
    std::string file;
    std::vector<std::string> clips;
    int first = 0;
    int count = 72;
    int columns = 12;
    int cell = 160;
    float yaw = 158;
    float pitch = 8;
    float height = 3.4f;
};

// One figure at a time before a camera, and the sheet that its pictures are pasted on.
class Studio
{
public:
    // The number of rows is rounded up: 30 cells in 12 columns take 3 rows, and the cells left
    // over stay white.
    Studio(const Options& options, Size2 cell, int cells)
        : m_Options(options),
          m_Engine(
              {.dataFolder = std::filesystem::temp_directory_path() / "zarvy-artsheet", .screenSize = cell, .seed = 1}),
          m_Sheet(cell * Size2(options.columns, (cells + options.columns - 1) / options.columns), White)
    {
        Screen::SetQuality({.m_Samples = 4});
        m_Camera = &Scene::AddObject("Camera").AddComponent<Camera>();
        // The orthographic size is half the height of the view, so 3.4 units give 1.7.
        m_Camera->m_OrthographicSize = options.height / 2;
        // Shoot puts the camera at the figure itself, so the near plane must lie behind the
        // camera, or the half of the figure on the viewer's side would be cut away.
        m_Camera->m_Near = -20;
        m_Camera->m_Background = Rgb(0x8FA8D8);
        m_Camera->Object().SetLocalEuler({options.pitch, 0, 0});
        const SharedMesh floor = MeshBuilder().Tint(Rgb(0xD9A866)).Detail(32).Disc({}, 6).Build();
        Scene::AddObject("Floor").AddComponent<Renderer>(floor, std::make_shared<Material>(Shaders::Unlit()));
    }

    // Puts a new figure in place of the last one. It must come before the first Shoot, which poses
    // m_Model.
    void Dress(const Character& character, bool withBall)
    {
        DestroyImmediate(m_Model.Get());
        m_Model = &Instantiate(character.m_CharacterModel);
        m_Model->SetLocalScale(Vec3(Skeleton::CourtScale));
        m_Model->SetLocalEuler({0, m_Options.yaw, 0});
        // A model without this component keeps the head it has.
        if (auto* heads = m_Model->GetComponent<cRandomiseHead>())
            heads->SetHead(character.m_HeadType);
        if (withBall)
            AddBallModel(*m_Model->Find("ball_marker"));
    }

    // Each frame is centred on the figure, wherever the clip has taken it. The ball shows where its marker is, also
    // when in the game it would have left.
    void Shoot(const Clip& clip, float time)
    {
        // Poses the figure directly from the curves, so any time can be drawn in any order. Each
        // path in the clip must exist in the model, since the result of Find is dereferenced.
        for (const Clip::Track& track : clip.m_Tracks)
            track.channel->write(*m_Model->Find(track.path), track.curve.Sample(time));
        // A step of zero seconds, so that no time passes between the pose and its picture. The
        // camera follows afterwards, because the pivot has moved with the pose.
        m_Engine.Step(0);
        m_Camera->Object().SetLocalPosition(m_Model->Find("pivot")->Position() + Vec3(0, 0.25f, 0));
        Paste(Screen::Capture());
    }

    const Picture& Sheet() const { return m_Sheet; }

private:
    void Paste(const Picture& frame)
    {
        // Cells fill row by row. With 12 columns and cells of 160 by 240, the picture after 13
        // others goes to column 1 of row 1, so its corner is at (160, 240).
        const Size2 corner = frame.m_Size * Size2(m_Pasted % m_Options.columns, m_Pasted / m_Options.columns);
        for (int y = 0; y < frame.m_Size.y; ++y)
            for (int x = 0; x < frame.m_Size.x; ++x)
                m_Sheet.Set(corner.x + x, corner.y + y, frame.Get(x, y));
        ++m_Pasted;
    }

    // Only a reference: the options must outlive the studio.
    const Options& m_Options;
    Engine m_Engine;
    OffscreenContext m_Context;
    Picture m_Sheet;
    Ref<Camera> m_Camera;
    Ref<GameObject> m_Model;
    int m_Pasted = 0;
};

// The name must match exactly; an unknown one throws, which ends the program with a message. The
// clip is returned by reference and stays owned by the shared pointers that hold it.
const Clip& ClipNamed(const std::string& name)
{
    for (const SharedClip& clip : FigureClips())
        if (clip->m_Name == name)
            return *clip;
    throw std::runtime_error("there is no clip " + name);
}

Picture DrawCharacters(const Options& options)
{
    const std::vector<Character> roster = LoadRoster();
    // Cut to what the roster has left: from index 40 of 50 characters, the default of 72 becomes
    // 10. Starting at or past the end leaves nothing to draw.
    const int count = std::min(options.count, int(roster.size()) - options.first);
    if (count < 1)
        throw std::runtime_error("the roster is not that long");

    // Whole pixels, half as tall again as wide: 160 gives 240.
    Studio studio(options, {options.cell, options.cell * 3 / 2}, count);
    for (int index = options.first; index < options.first + count; ++index)
    {
        studio.Dress(roster.at(std::size_t(index)), false);
        studio.Shoot(ClipNamed(IdleClip), 0);
    }
    return studio.Sheet();
}

Picture DrawStrips(const Options& options)
{
    // Each clip fills exactly one row, so three clips in 12 columns make 36 cells and every strip
    // starts at the left edge.
    Studio studio(options, {options.cell, options.cell * 5 / 4}, options.columns * int(options.clips.size()));
    studio.Dress(LoadRoster().at(std::size_t(options.first)), true);
    // The frames divide the clip evenly and leave out its very end, where a loop would show its
    // first pose again. A clip of 1.2 seconds in 12 columns is drawn every 0.1 seconds, from 0 to
    // 1.1.
    for (const std::string& name : options.clips)
        for (int frame = 0; frame < options.columns; ++frame)
            studio.Shoot(ClipNamed(name), ClipNamed(name).m_Length * float(frame) / float(options.columns));
    return studio.Sheet();
}
} // namespace

int main(int argc, char** argv)
try
{
    Options options;
    CLI::App app("Draws a sheet of the characters, or a strip of frames for each clip that is named.");
    // Must come before the options, which take over these defaults as they are added.
    app.option_defaults()->always_capture_default();
    app.add_option("file", options.file, "The PNG to write")->required();
    app.add_option("clips", options.clips, "Such as bball_player_run");
    app.add_option("--first", options.first, "Index in the roster");
    app.add_option("--count", options.count, "Characters on the sheet")->check(CLI::PositiveNumber);
    // Zero must be refused, because the studio divides by the number of columns.
    app.add_option("--columns", options.columns, "Pictures in a row")->check(CLI::PositiveNumber);
    app.add_option("--cell", options.cell, "Width of a picture, in pixels")->check(CLI::PositiveNumber);
    app.add_option("--yaw", options.yaw, "Of the figure; 180 faces the camera");
    app.add_option("--pitch", options.pitch, "Of the camera");
    app.add_option("--height", options.height, "Of a picture, in world units");
    // Returns from main by itself after --help or a wrong argument, so nothing is drawn then.
    CLI11_PARSE(app, argc, argv);

    // The sheet is finished before the file is touched, so a wrong clip name or index leaves an
    // earlier picture as it was.
    const Picture sheet = options.clips.empty() ? DrawCharacters(options) : DrawStrips(options);
    return Files::Replace(options.file, sheet.EncodePng()) ? 0 : 1;
}
catch (const std::exception& error)
{
    fmt::print(stderr, "artsheet: {}\n", error.what());
    return 1;
}
