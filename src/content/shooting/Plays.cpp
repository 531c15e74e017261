#include "content/shooting/Plays.h"

#include "content/shooting/Hoop.h"

namespace
{
// For a shooter on the left, who faces 27 degrees: far enough from that line to be seen past the shooter, and near
// enough to it for the narrowest screen.
constexpr float Yaws[] = {2, 57, -9};
constexpr float ShooterYaw = 27;
} // namespace

std::vector<Play> Plays()
{
    std::vector<Play> plays;
    for (const float yawOnLeft : Yaws)
        for (const Side side : BothSides)
        {
            const float yaw = -Sign(side) * yawOnLeft;
            const float inwards = Sign(side) * (yawOnLeft > ShooterYaw ? -1.0f : 1.0f);
            const Quat facing = FromEuler({0, yaw, 0});
            const Vec3 teamMate = Vec3(Hoop::Centre.x, 0, Hoop::Centre.z) - facing * Vec3(0, 0, DunkPlan::RunUp);
            const auto ending = [&](std::size_t which) {
                const std::size_t index = 2 * plays.size() + which;
                return Play::Ending{&Dunks().at(index), &DunkReactions()[index % DunkReactions().size()]};
            };
            plays.push_back(
                {side, teamMate, yaw, teamMate + facing * Vec3(1.45f * inwards, 0, 2.1f), {ending(0), ending(1)}});
        }
    return plays;
}

std::string CameraClipName(const Dunk& dunk, Side shooter)
{
    return "Camera_" + dunk.motion.Name() + (shooter == Side::Left ? "_Left" : "_Right");
}
