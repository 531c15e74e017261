// libFuzzer's hooks. Start it through tools/fuzz/run, which gives it its folders.

#include "fuzz/Targets.h"

#include <cstdlib>

namespace
{
const Fuzz::Target* g_Target;
Path g_Folder;
} // namespace

extern "C" std::size_t LLVMFuzzerMutate(char* bytes, std::size_t size, std::size_t room);

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* name = std::getenv("FUZZ_TARGET");
    const char* folder = std::getenv("FUZZ_FOLDER");
    const auto target = std::ranges::find(Fuzz::Targets(), name ? name : "", &Fuzz::Target::name);
    if (target == Fuzz::Targets().end() || !folder)
    {
        fmt::print(stderr, "FUZZ_FOLDER must name a folder to write in, and FUZZ_TARGET a target\n");
        std::exit(2);
    }
    g_Target = &*target;
    g_Folder = folder;

    // Inputs hold addresses. Only this machine's go past the proxy, and nothing answers as that.
    setenv("https_proxy", "http://127.0.0.1:1", true);
    setenv("no_proxy", "localhost", true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size)
{
    thread_local Fuzz::Subject subject(g_Folder); // so that it ends before the statics that its threads use
    g_Target->Run(subject, {bytes, size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(char* bytes, std::size_t size, std::size_t room, unsigned seed)
{
    std::minstd_rand dice(seed);
    if (dice() % 2 == 0)
        return LLVMFuzzerMutate(bytes, size, room);
    std::string text(bytes, size);
    for (auto changes = 1 << dice() % 5; changes > 0; --changes)
        text = Fuzz::WithAnOddValue(std::move(text), dice);
    return text.copy(bytes, room);
}
