#include "content/shooting/Plays.h"

#include "content/shooting/Hoop.h"

namespace
{
struct Layout
{
    float yaw;     // of the run to the hoop
    Vec3 defender; // from the team-mate, who faces +z
};

// For a shooter on the left, who faces 27 degrees: far enough from that line to be seen past the shooter, and near
// enough to it for the narrowest screen. The defender is on the team-mate's left, and the dunk is filmed from the
// right.
constexpr Layout Layouts[] = {{2, {-1.45f, 0, 2.1f}}, {57, {-1.25f, 0, 3.1f}}, {-9, {-1.45f, 0, 2.1f}}};
} // namespace

std::vector<Play> Plays()
{
    std::vector<Play> plays;
    for (const Layout& layout : Layouts)
        for (const Side side : BothSides)
        {
            const float mirror = -Sign(side);
            const Quat facing = FromEuler({0, mirror * layout.yaw, 0});
            const Vec3 teamMate = Hoop::OnFloor - facing * Vec3(0, 0, DunkPlan::RunUp);
            const Vec3 defender = teamMate + facing * (layout.defender * Vec3(mirror, 1, 1));
            const auto ending = [&](std::size_t which) {
                const std::size_t index = 2 * plays.size() + which;
                return Play::Ending{&Dunks().at(index), &DunkReactions()[index % DunkReactions().size()]};
            };
            plays.push_back({side, teamMate, mirror * layout.yaw, defender, {ending(0), ending(1)}});
        }
    return plays;
}

std::string CameraClipName(const Dunk& dunk, Side shooter)
{
    return "Camera_" + dunk.motion.Name() + (shooter == Side::Left ? "_Left" : "_Right");
}
