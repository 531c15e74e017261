/*
 * Shows Android alerts and share sheets by driving Java objects through the bridge. A Show method
 * queues a request and then posts a runnable; on the user-interface thread that runnable takes one
 * request off the queue and builds the dialog or intent from it. An alert's answer travels back as
 * two scene messages to the QorApp object. Classes bundled with the app are looked up through the
 * main thread's class loader, while framework classes are named directly.
 */
#include "app/QorApp_AndroidJava.h"

#include "app/QorApp.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Terms.h"

QorApp_AndroidJava::LockedQueue<QorApp_AndroidJava::AlertRequest> QorApp_AndroidJava::m_NativeAlertQueue;
QorApp_AndroidJava::LockedQueue<QorApp_AndroidJava::ShareRequest> QorApp_AndroidJava::m_ShareSheetQueue;

namespace
{
using NullableText = QorApp_AndroidJava::NullableText;

// These are the values of BUTTON_POSITIVE and BUTTON_NEGATIVE in Android's DialogInterface;
// setButton takes them to choose the slot.
constexpr int PositiveButton = -1;
constexpr int NegativeButton = -2;
constexpr std::string_view IntentClass = "android.content.Intent";
constexpr std::string_view FileProviderClass = "androidx.core.content.FileProvider";

// Both texts are joined by one space, so "Look" and "a/b" give "Look a/b". A single text comes
// back unchanged, and two nulls give null, which later leaves EXTRA_TEXT out of the intent.
NullableText Joined(const NullableText& first, const NullableText& second)
{
    if (first && second)
        return *first + " " + *second;
    return first ? first : second;
}

// The file's path; none when it cannot be written, and the share then goes out as text.
NullableText WriteSharedImage(const JavaObject& activity, std::string_view png)
{
    const Path cache = activity.Call<JavaObject>("getCacheDir").Call<std::string>("getPath");
    // The name is fixed, so a later share replaces the earlier image instead of adding a file.
    const Path file = cache / "images" / "screenshot_image.png";
    return Files::Replace(file, png) ? NullableText(file.string()) : std::nullopt;
}

void AttachImage(const JavaObject& intent, const std::string& authority, const std::string& path)
{
    const JavaClass intentClass(IntentClass);
    const JavaObject activity = QorApp_AndroidJava::GetCurrentActivity();
    // The provider's configured paths must cover the images folder of the cache, or getUriForFile
    // throws. FileProvider is a library class inside the app, hence the lookup through the app's
    // class loader.
    const auto link =
        QorApp_AndroidJava::NewAndroidJavaClass(FileProviderClass)
            .CallStatic<JavaObject>("getUriForFile", activity, authority, JavaObject::New("java.io.File", path));
    // The resolver asks the provider, which goes by the file extension, so a .png file gives
    // image/png.
    intent.Call("setType", activity.Call<JavaObject>("getContentResolver").Call<std::string>("getType", link));
    intent.Call("putExtra", intentClass.GetStatic<std::string>("EXTRA_STREAM"), link);
    // A FileProvider is not exported, so without this flag the app that receives the link could
    // not open it.
    intent.Call("addFlags", intentClass.GetStatic<int>("FLAG_GRANT_READ_URI_PERMISSION"));
}
} // namespace

const QorApp_AndroidJava::Bindings& QorApp_AndroidJava::Java()
{
    return JavaMachine::Current().Kept<Bindings>();
}

JavaClass QorApp_AndroidJava::NewAndroidJavaClass(std::string_view className)
{
    // On a thread attached from native code the default lookup finds framework classes but not the
    // app's own, so the loader is passed explicitly. The true makes Java run the class's static
    // initialisers at once.
    return Java().gClassClass.CallStatic<JavaClass>("forName", className, true, Java().gClassLoader);
}

JavaClass QorApp_AndroidJava::GetEnginePlayerClass()
{
    return NewAndroidJavaClass(JavaMachine::PlayerClass);
}

JavaObject QorApp_AndroidJava::GetCurrentActivity()
{
    // The static field is read on each call, so no handle to an earlier activity is kept here.
    return GetEnginePlayerClass().GetStatic<JavaObject>("currentActivity");
}

JavaObject QorApp_AndroidJava::getMainClassLoader()
{
    // Going through the main looper reaches the main thread from whichever thread asks, and that
    // thread's context loader knows the app's classes.
    return JavaClass("android.os.Looper")
        .CallStatic<JavaObject>("getMainLooper")
        .Call<JavaObject>("getThread")
        .Call<JavaObject>("getContextClassLoader");
}

JavaObject QorApp_AndroidJava::CallNullableMethod(const JavaObject& obj, std::string_view methodName,
                                                  const JavaArray& args)
{
    JavaPeer& peer = obj.Peer(); // a null `obj` is the caller's mistake, not a null answer
    try
    {
        return peer.Invoke(methodName, args).As<JavaObject>();
    }
    catch (const std::exception& e)
    {
        // Only the bridge's null-object error becomes a null handle; any other exception goes on
        // to the caller.
        if (!isJavaObjectNullPtrException(e))
            throw;
        return {};
    }
}

JavaObject QorApp_AndroidJava::CallNullableStaticMethod(const JavaClass& obj, std::string_view methodName,
                                                        const JavaArray& args)
{
    return CallNullableMethod(obj, methodName, args);
}

bool QorApp_AndroidJava::isJavaObjectNullPtrException(const std::exception& e)
{
    // The whole message text is compared and the exception's type plays no part, so a message with
    // anything added to it does not match.
    return std::string_view(e.what()) == JavaBridgeError::NullObject;
}

void QorApp_AndroidJava::TimestampLog(std::string_view tag, std::string_view message)
{
    Java().gLogClass.CallStatic("i", tag, message);
}

// --- Alerts ---

void QorApp_AndroidJava::ShowNativeAlert(std::string title, std::string message, std::string cancelButton,
                                         NullableText otherButton, int alertId)
{
    // Fetched before queuing: if this throws, no request is left behind without a runnable, which
    // would make later runnables show the wrong alert.
    const JavaObject activity = GetCurrentActivity();
    m_NativeAlertQueue.Enqueue(
        {std::move(title), std::move(message), std::move(cancelButton), std::move(otherButton), alertId});
    // Must follow the Enqueue, because runOnUiThread runs the runnable at once when the caller is
    // already on that thread, and Dequeue does not check for an empty queue.
    activity.Call("runOnUiThread", MakeProxy<JavaRunnable>(showNativeAlertOnUiThread));
}

void QorApp_AndroidJava::showNativeAlertOnUiThread()
{
    const AlertRequest request = m_NativeAlertQueue.Dequeue();
    const auto dialog =
        JavaObject::New("android.app.AlertDialog$Builder", GetCurrentActivity()).Call<JavaObject>("create");
    dialog.Call("setTitle", request.title);
    dialog.Call("setMessage", request.message);
    // A lone button takes the positive slot and reports 0. With two buttons the cancel button
    // moves to the negative slot and still reports 0, while the other one is positive and reports
    // 1.
    dialog.Call("setButton", request.otherButton ? NegativeButton : PositiveButton, request.cancelButton,
                MakeProxy<NativeAlertClickCallback>(0, request.id));
    if (request.otherButton)
        dialog.Call("setButton", PositiveButton, request.otherButton,
                    MakeProxy<NativeAlertClickCallback>(1, request.id));
    // The back key and touches outside the dialog no longer close it, so the player has to press a
    // button.
    dialog.Call("setCancelable", false);
    dialog.Call("setOnCancelListener", MakeProxy<NativeAlertCancelCallback>(0, request.id));
    dialog.Call("show");
}

QorApp_AndroidJava::NativeAlertCallback::NativeAlertCallback(std::string interfaceName, int code, int alertId)
    : JavaProxy(std::move(interfaceName)), data(std::to_string(code)), m_AlertId(alertId)
{
}

void QorApp_AndroidJava::NativeAlertCallback::call() const
{
    // A phone may stack dialogs in any order, and the code alone does not say whose button it was.
    Scene::PostMessage(QorApp::ObjectName, "onNativeAlertAnswered", std::to_string(m_AlertId));
    // Posted after the id, so the code, "0" or "1", belongs to the alert named just before it.
    Scene::PostMessage(QorApp::ObjectName, "onNativeAlertCallback", data);
}

QorApp_AndroidJava::NativeAlertClickCallback::NativeAlertClickCallback(int code, int alertId)
    : NativeAlertCallback("android.content.DialogInterface$OnClickListener", code, alertId)
{
}

JavaValue QorApp_AndroidJava::NativeAlertClickCallback::Invoke(std::string_view method, const JavaArray&)
{
    // The arguments are not needed to tell the buttons apart, since each button has its own proxy
    // with its own code.
    if (method == "onClick")
        call();
    return {};
}

QorApp_AndroidJava::NativeAlertCancelCallback::NativeAlertCancelCallback(int code, int alertId)
    : NativeAlertCallback("android.content.DialogInterface$OnCancelListener", code, alertId)
{
}

JavaValue QorApp_AndroidJava::NativeAlertCancelCallback::Invoke(std::string_view method, const JavaArray&)
{
    // Android calls onCancel when a dialog is cancelled, not when a button dismisses it, so a
    // button press is not reported a second time here.
    if (method == "onCancel")
        call();
    return {};
}

// --- Sharing ---

void QorApp_AndroidJava::ShowShareSheet(NullableText title, NullableText subject, const NullableText& encodedImage,
                                        NullableText url)
{
    const JavaObject activity = GetCurrentActivity();
    // The image is written and the chooser titles are fetched on the calling thread, before
    // anything is queued, so an exception here leaves the queue as it was.
    m_ShareSheetQueue.Enqueue({.text = Joined(title, url),
                               .subject = std::move(subject),
                               .imagePath = encodedImage ? WriteSharedImage(activity, *encodedImage) : std::nullopt,
                               .otherTitle = Terms::Get("System/SYS_SHARE_OTHER"),
                               .imageTitle = Terms::Get("System/SYS_SHARE_IMAGE"),
                               .textTitle = Terms::Get("System/SYS_SHARE_TEXT")});
    activity.Call("runOnUiThread", MakeProxy<JavaRunnable>(showShareSheetOnUiThread));
}

void QorApp_AndroidJava::showShareSheetOnUiThread()
{
    const ShareRequest request = m_ShareSheetQueue.Dequeue();
    // The authority can only be set when there is an image path, which is what allows imagePath to
    // be dereferenced below. Without an authority the share goes out as plain text.
    const NullableText authority = request.imagePath ? getFileProviderAuthority() : std::nullopt;

    const JavaClass intentClass(IntentClass);
    const JavaObject intent = JavaObject::New(IntentClass);
    intent.Call("setAction", intentClass.GetStatic<std::string>("ACTION_SEND"));
    if (authority)
        AttachImage(intent, *authority, *request.imagePath);
    else
        intent.Call("setType", "text/plain"); // no app offers to take an intent without a type
    if (request.text)
        intent.Call("putExtra", intentClass.GetStatic<std::string>("EXTRA_TEXT"), request.text);
    if (request.subject)
        intent.Call("putExtra", intentClass.GetStatic<std::string>("EXTRA_SUBJECT"), request.subject);

    // An image outranks text: image and text together use the image title, text alone the text
    // title, and a request with neither, such as a subject alone, the other title.
    const std::string& title = authority ? request.imageTitle : request.text ? request.textTitle : request.otherTitle;
    GetCurrentActivity().Call("startActivity", intentClass.CallStatic<JavaObject>("createChooser", intent, title));
}

// Searches the providers declared by this app's own package and returns the authority of the first
// whose class name is exactly FileProvider's; a subclass under another name is passed over.
NullableText QorApp_AndroidJava::getFileProviderAuthority()
{
    const JavaObject activity = GetCurrentActivity();
    const auto packages = activity.Call<JavaObject>("getPackageManager");
    const auto package = activity.Call<std::string>("getPackageName");
    // Without this flag the package manager leaves the providers field null.
    const int getProviders = JavaClass("android.content.pm.PackageManager").GetStatic<int>("GET_PROVIDERS");
    try
    {
        const auto providers =
            packages.Call<JavaObject>("getPackageInfo", package, getProviders).Get<JavaValue>("providers");
        // The field is also null when the app declares no provider; the empty array then lets the
        // loop fall through to the null result.
        for (const JavaValue& provider : providers.IsNull() ? JavaArray() : providers.As<JavaArray>())
            if (provider.As<JavaObject>().Get<std::string>("name") == FileProviderClass)
                return provider.As<JavaObject>().Get<NullableText>("authority");
    }
    catch (const JavaException&)
    {
        // The share goes out without its image.
    }
    return std::nullopt;
}
