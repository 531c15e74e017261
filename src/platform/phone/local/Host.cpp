/*
 * Stands in for phone services with what a desktop offers: programs started by Launch, the list of
 * network interfaces, and notices on the overlay where there is no counterpart. The functions that
 * show notices belong on the main thread, as the overlay does; Notify only starts a program and so
 * is not bound to it. In a replay no program is started and no notice shown, and Reachability
 * answers before it looks at the computer.
 */
#include "platform/phone/local/Host.h"

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "platform/phone/Overlay.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace
{
// Starts a program without a shell, so that nothing in an argument can become a command. False when there is none.
bool Launch(std::vector<std::string> command)
{
    // The pointers lead into the words of `command`, which is a copy of its own and lives until
    // the program has been started. The list must end with a null pointer, by which posix_spawnp
    // finds its end.
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
        return false;
    // A finished child stays as a zombie until someone waits for it. A thread of its own does
    // that, so the caller does not have to wait for the program to end.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

void ShowNotice(std::string title, std::string text, std::string footnote = {})
{
    Overlay::Show({.type = Overlay::Type::Service,
                   .title = std::move(title),
                   .text = std::move(text),
                   .footnote = std::move(footnote),
                   .buttons = {Overlay::CloseButton()}});
}

bool IsConnected(const ifaddrs& interface)
{
    // An interface may have no address at all, and then the pointer is null.
    const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
    // The list has one entry per address, so an interface can come up several times; only its IPv4
    // and IPv6 entries count. Loopback is always there and says nothing about a connection.
    return (family == AF_INET || family == AF_INET6) && (interface.ifa_flags & IFF_RUNNING) &&
           !(interface.ifa_flags & IFF_LOOPBACK);
}

bool IsModem(std::string_view interfaceName)
{
    // Linux names mobile broadband devices like wwan0 or wwp0s20, and point-to-point links like
    // ppp0.
    return interfaceName.starts_with("ww") || interfaceName.starts_with("ppp");
}
} // namespace

void Host::OpenLink(const std::string& url)
{
    // Links come from remote data too, and the desktop's handler would open files and programs just as readily.
    const bool isWeb = url.starts_with("https://") || url.starts_with("http://");
    if (!isWeb && !url.starts_with("market://"))
        return Log::Warning("Phone: nothing opens {}", url);

    Log::Info("Phone: opening {}", url);
    if (Application::IsReplay())
        return;
    if (!isWeb)
        ShowNotice("App store", "On a phone this opens a page of the app store.", url);
    else if (!Launch({"xdg-open", url}))
        ShowNotice("No browser", "This link could not be opened.", url);
}

void Host::OpenSettings()
{
    Log::Info("Phone: opening the system settings");
    if (!Application::IsReplay())
        ShowNotice("Settings", "On a phone this opens the system settings.");
}

void Host::Notify(const std::string& title, const std::string& text)
{
    // The "--" ends the options, so a title that starts with a dash is still taken as a title.
    if (!Application::IsReplay())
        Launch({"notify-send", "--", title, text});
}

Phone::Reachability Host::Reachability()
{
    if (Application::IsReplay())
        return Phone::Reachability::LocalNetwork;

    auto best = Phone::Reachability::NotReachable;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return best;
    // The larger value wins, which relies on the order of the enum: with a modem and Wi-Fi both
    // connected, the answer is LocalNetwork.
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next)
        if (IsConnected(*each))
            best = std::max(best, IsModem(each->ifa_name) ? Phone::Reachability::CarrierData
                                                          : Phone::Reachability::LocalNetwork);
    // getifaddrs allocates the list and leaves it to the caller to free.
    freeifaddrs(interfaces);
    return best;
}
