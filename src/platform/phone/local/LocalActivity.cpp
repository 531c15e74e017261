/*
 * Answers the calls that the game makes on its Android activity. The constructor registers them:
 * fixed answers are worked out there once, while calls that do something get a function. Starting
 * an activity means reading the intent and posting a sheet or a notice to the main thread, which
 * the overlay requires; runOnUiThread posts to the UiThread instead. Two of the functions refer to
 * the UiThread and the NotificationCentre, so both must outlive the activity.
 */
#include "platform/phone/local/LocalActivity.h"

#include "engine/Application.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "platform/crypto/Crypto.h"
#include "platform/phone/Overlay.h"
#include "platform/phone/local/Host.h"
#include "platform/phone/local/Intents.h"
#include "platform/phone/local/NotificationCentre.h"
#include "platform/phone/local/UiThread.h"

namespace
{
bool HasCutout(const std::string& borders)
{
    // One border above zero is enough: "0,0,0,0" has no cutout, "0,90,0,0" has one.
    return std::ranges::any_of(Split(borders, ','), [](const std::string& border) { return ParseFloat(border) > 0; });
}

// The size is read when the activity is made.
JavaObject MakeWindow()
{
    const JavaObject view = MakeLocal(
        [](LocalObject& decor) { decor.Getter("getWidth", Screen::Width()).Getter("getHeight", Screen::Height()); });
    return MakeLocal([&](LocalObject& window) { window.Getter("getDecorView", view); });
}

// The game is the only app on this phone.
JavaObject MakePackageManager(const std::string& package)
{
    // The provider's authority is the package name with ".files" added, for instance
    // "com.example.game.files". It is listed in the package info, where an app can look it up
    // before it asks for a content link.
    const JavaObject fileProvider = MakeLocal([&](LocalObject& provider) {
        provider.SetField("name", "androidx.core.content.FileProvider").SetField("authority", package + ".files");
    });
    return MakeLocal([&](LocalObject& manager) {
        manager.Getter("getPackageInfo",
                       MakeLocal([&](LocalObject& info) { info.SetField("providers", JavaArray{fileProvider}); }));
        // Null is Android's answer for an app that is not installed.
        manager.Method("getLaunchIntentForPackage", [package](const JavaArray& args) {
            return args.at(0).As<std::string>() == package ? MakeLocal<LocalIntent>() : JavaObject();
        });
    });
}

// There is no app to share with, so the sheet shows what would be sent and where the picture is kept.
Overlay::Sheet ShareSheet(const LocalIntent& chooser)
{
    // The reference stays good because the chooser's extras still hold the intent.
    const auto& shared = LocalObject::From<LocalIntent>(chooser.m_Extras.Find(LocalIntent::ExtraIntent));
    Overlay::Sheet sheet{.type = Overlay::Type::Share,
                         .title = chooser.m_Extras.Text(LocalIntent::ExtraTitle),
                         .text = shared.m_Extras.Text(LocalIntent::ExtraText),
                         .buttons = {Overlay::CloseButton()}};

    const JavaValue stream = shared.m_Extras.Find(LocalIntent::ExtraStream);
    // On Android another app cannot read a content link unless the intent grants it, so without
    // the flag the picture is left out here too.
    if (stream.IsNull() || !(shared.m_Flags & LocalIntent::GrantRead))
        return sheet;

    const auto path = stream.As<JavaObject>().Call<std::string>("getPath");
    // A file that cannot be read counts as empty. If no picture comes out of it, the sheet shows
    // the title and text alone.
    if (std::optional<Picture> picture = Picture::Decode(Files::Read(path).value_or("")))
    {
        sheet.picture = std::make_shared<Texture>(std::move(*picture));
        sheet.picture->m_Mipmaps = true;
        sheet.footnote = "Saved as " + path;
    }
    return sheet;
}

void StartActivity(const JavaArray& args)
{
    const auto& intent = LocalObject::From<LocalIntent>(args.at(0));
    // The sheet is put together before the post, on the calling thread, so the intent need not
    // outlive this call. An action other than these two throws, as Android does when no app can
    // handle an intent.
    if (intent.m_Action == LocalIntent::ActionChooser)
        MainThread::Post([sheet = ShareSheet(intent)] { Overlay::Show(sheet); });
    else if (intent.m_Action == LocalIntent::ActionSettings)
        MainThread::Post(Host::OpenSettings);
    else
        throw JavaException("android.content.ActivityNotFoundException: " + intent.m_Action);
}
} // namespace

LocalActivity::LocalActivity(UiThread& uiThread, NotificationCentre& notifications)
{
    Getter("getPackageName", Application::Identifier());
    Getter("getPackageManager", MakePackageManager(Application::Identifier()));
    Getter("getCacheDir", MakeFile(Paths::Data() / "cache"));
    // Gives the same type for whichever link is asked about.
    Getter("getContentResolver", MakeLocal([](LocalObject& resolver) { resolver.Getter("getType", "image/png"); }));
    Getter("getWindow", MakeWindow());
    Method("startActivity", StartActivity);
    Method("getSystemService",
           [&notifications](const JavaArray& args) { return notifications.Service(args.at(0).As<std::string>()); });
    // The closure keeps the runnable itself, so it is still there when the UI thread gets to it.
    Method("runOnUiThread", [&uiThread](const JavaArray& args) {
        uiThread.Post([runnable = args.at(0).As<JavaObject>()] { runnable.Call("run"); });
    });

    // The app's own methods.
    const std::string cutouts = Settings::Text("phone_cutouts");
    // Both this answer and the message below come from the same text, read once, so they cannot
    // disagree.
    Getter("deviceHasCutout", HasCutout(cutouts));
    Method("checkForViewCutout", [cutouts] { Scene::PostMessage("QorApp", "onSafeAreaChanged", cutouts); });
    // The id arrives as a message and not as a return value, and each call makes a new one.
    Method("fetchFirebaseInstanceID",
           [] { Scene::PostMessage("FirebaseRemoteConfig", "ReceiveInstanceId", NewGuid()); });
}
