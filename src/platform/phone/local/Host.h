#pragma once

#include "platform/phone/Phone.h"

// What the local phone borrows from the computer that it runs on. A replay only logs, and is always online.
namespace Host
{
void OpenLink(const std::string& url); // a web link goes to the browser; a store link shows a notice
void OpenSettings();
void Notify(const std::string& title, const std::string& text); // from any thread
Phone::Reachability Reachability();
} // namespace Host
