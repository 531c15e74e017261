/*
 * Passes each request straight on to a static method of the player's Java class; the order of the
 * Reachability values has to match the numbers that getReachability returns.
 */
#include "platform/phone/Phone.h"

#include "platform/java/Java.h"

namespace
{
JavaClass Player()
{
    return JavaClass(JavaMachine::PlayerClass);
}
} // namespace

void Phone::OpenURL(std::string_view url)
{
    Player().CallStatic("openUrl", url);
}

Phone::Reachability Phone::InternetReachability()
{
    return static_cast<Reachability>(Player().CallStatic<int>("getReachability"));
}

std::string Phone::OperatingSystem()
{
    return Player().CallStatic<std::string>("getOperatingSystem");
}

void Phone::SetAutorotateToUpsideDown(bool allowed)
{
    Player().CallStatic("setAutorotateToUpsideDown", allowed);
}
