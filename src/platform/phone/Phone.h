#pragma once

#include <string>
#include <string_view>

// What any application may ask of the phone that it runs on. Main thread only.
namespace Phone
{
enum class Reachability
{
    NotReachable,
    CarrierData,
    LocalNetwork
};

void OpenURL(std::string_view url); // hands a web or store link to the system's link handler
Reachability InternetReachability();
std::string OperatingSystem();
void SetAutorotateToUpsideDown(bool allowed);
} // namespace Phone
