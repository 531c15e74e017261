/*
 * Runs each fuzz target over its fixture files as an ordinary test, one test for each target. An
 * exception is reported with its file and the loop goes on, so one run names every file that
 * throws.
 */
#include "fuzz/Targets.h"
#include "support/Fixtures.h"

#include <set>

namespace
{
using FuzzCases = testing::TestWithParam<std::size_t>;

// The inputs from which fuzzing starts, and every one with which it has found a fault.
TEST_P(FuzzCases, DoNoHarm)
{
    const Fuzz::Target& target = Fuzz::Targets()[GetParam()];
    // A set, because a directory is listed in no particular order.
    const std::set<Path> files(std::filesystem::directory_iterator(FixtureFile("fuzz") / target.name), {});
    ASSERT_FALSE(files.empty());
    for (const Path& file : files)
    {
        // New for each file, so that no input meets what an earlier one left behind.
        const TemporaryFolder folder;
        Fuzz::Subject subject(folder.Get());
        try
        {
            target.Run(subject, Files::Read(file).value());
        }
        catch (const std::exception& fault)
        {
            ADD_FAILURE() << file << ": " << fault.what();
        }
    }
}

// Target names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, FuzzCases, testing::Range<std::size_t>(0, Fuzz::Targets().size()),
                         [](const auto& info) { return std::string(Fuzz::Targets()[info.param].name); });
} // namespace
