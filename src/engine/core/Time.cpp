/*
 * Keeps the frame time, which Advance steps and limits, and a wall clock that is either the
 * system's or a virtual one moved by Skip. The virtual clock's state is atomic because other
 * threads read it, while the frame values are plain variables. Local times use the offsets of the
 * C library, whose zone SetTimeZone changes through the TZ variable.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>

using namespace std::chrono;

namespace
{
float g_DeltaTime;
double g_SinceStart;
std::int64_t g_FrameCount;

std::atomic<bool> g_IsVirtual;
std::atomic<std::int64_t> g_VirtualMicroseconds;
std::string g_TimeZone = "UTC";

// The id is the end of a path into the zone database: either TZ, or where /etc/localtime leads.
std::string SystemTimeZone()
{
    // With an error code, read_symlink answers an empty path instead of throwing when there is no
    // link, and the id ends up as "UTC".
    std::error_code ignored;
    const char* variable = std::getenv("TZ");
    std::string id =
        variable && *variable ? variable : std::filesystem::read_symlink("/etc/localtime", ignored).string();
    // A path ending in "zoneinfo/Europe/Berlin" leaves "Europe/Berlin".
    constexpr std::string_view Database = "zoneinfo/";
    if (const std::size_t at = id.find(Database); at != id.npos)
        id.erase(0, at + Database.size());
    // POSIX allows a colon before the value of TZ.
    if (id.starts_with(':'))
        id.erase(0, 1);
    return id.empty() ? "UTC" : id;
}

seconds UtcOffset(Clock::Moment moment)
{
    // Rounds down, not towards zero, so that moments before 1970 fall in the right second too.
    const std::time_t time = floor<seconds>(moment).time_since_epoch().count();
    std::tm local{};
    return seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}
} // namespace

float Time::DeltaTime()
{
    return g_DeltaTime;
}

double Time::SinceStart()
{
    return g_SinceStart;
}

std::int64_t Time::FrameCount()
{
    return g_FrameCount;
}

void Time::Reset()
{
    g_DeltaTime = 0;
    g_SinceStart = 0;
    g_FrameCount = 0;
}

void Time::Advance(float seconds)
{
    // A stall of two seconds counts as a third of one and a negative time as none, so SinceStart
    // can fall behind the wall clock.
    g_DeltaTime = std::clamp(seconds, 0.0f, LongestFrame);
    g_SinceStart += g_DeltaTime;
    ++g_FrameCount;
}

Clock::Moment Clock::Now()
{
    if (g_IsVirtual)
        return Moment(floor<milliseconds>(microseconds(g_VirtualMicroseconds.load())));
    return floor<milliseconds>(system_clock::now());
}

std::int64_t Clock::UnixSeconds()
{
    return floor<seconds>(Now()).time_since_epoch().count();
}

Clock::LocalMoment Clock::LocalNow()
{
    return ToLocal(Now());
}

Clock::LocalMoment Clock::ToLocal(Moment moment)
{
    return LocalMoment(moment.time_since_epoch() + UtcOffset(moment));
}

Clock::Moment Clock::FromLocal(LocalMoment moment)
{
    const Moment asIfUtc(moment.time_since_epoch());
    // Take 01:30 in Berlin on the night when 01:00 UTC brings summer time. Read as UTC it gets two
    // hours, giving 23:30; the offset there is one hour, which gives the right 00:30.
    return asIfUtc - UtcOffset(asIfUtc - UtcOffset(asIfUtc)); // twice, for the hours around a change of the clocks
}

const std::string& Clock::TimeZone()
{
    return g_TimeZone;
}

void Clock::SetTimeZone(const std::string& id)
{
    static const std::string system = SystemTimeZone(); // before TZ is overwritten
    g_TimeZone = id.empty() ? system : id;
    // With TZ unset the C library already follows the system. If an earlier call set it, the
    // system's id has to be written back.
    if (id.empty() && !std::getenv("TZ"))
        return;
    setenv("TZ", g_TimeZone.c_str(), 1);
    tzset();
}

void Clock::SetVirtual(std::optional<Moment> start)
{
    // The start is stored before the flag, so a thread that sees the clock turn virtual does not
    // read an older time.
    g_VirtualMicroseconds = microseconds(start.value_or(Moment()).time_since_epoch()).count();
    g_IsVirtual = start.has_value();
}

void Clock::Skip(double seconds)
{
    // Kept in microseconds so that short skips add up, though Now shows whole milliseconds: three
    // of 0.0004 seconds move it by one.
    g_VirtualMicroseconds += std::llround(seconds * 1e6);
}
