/*
 * Both classes can be used from two sides: by Java method name, as the game calls them, and
 * directly through their public members, as the local phone reads them.
 */
#pragma once

// The values that Android's components hand each other.

#include "platform/phone/local/LocalObject.h"

class LocalPhone;

// Values of different types share one map, so a putInt replaces what a putString stored under the
// same key.
class LocalBundle : public LocalObject
{
public:
    LocalBundle();

    JavaValue Find(const std::string& key) const;   // null when absent
    std::string Text(const std::string& key) const; // "" when absent or null

    std::map<std::string, JavaValue> m_Values;
};

class LocalIntent : public LocalObject
{
public:
    // Android's own names, which code written for a real phone may also spell out as text.
    static constexpr const char* ActionSend = "android.intent.action.SEND";
    static constexpr const char* ActionChooser = "android.intent.action.CHOOSER";
    static constexpr const char* ActionSettings = "android.settings.SETTINGS";
    static constexpr const char* ExtraIntent = "android.intent.extra.INTENT";
    static constexpr const char* ExtraTitle = "android.intent.extra.TITLE";
    static constexpr const char* ExtraText = "android.intent.extra.TEXT";
    static constexpr const char* ExtraSubject = "android.intent.extra.SUBJECT";
    static constexpr const char* ExtraStream = "android.intent.extra.STREAM";
    static constexpr int GrantRead = 1;

    explicit LocalIntent(std::string action = {});

    std::string m_Action;
    std::string m_Data; // a link
    std::string m_Type;
    int m_Flags = 0;
    LocalBundle m_Extras;
};

// The path is kept apart from the link, since a content link does not tell where its file lies.
JavaObject MakeUri(std::string link, std::string path = {});
JavaObject MakeFile(std::string path);

void DefineIntentClasses(LocalPhone& phone);
