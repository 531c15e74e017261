#pragma once

#include "platform/java/JavaProxy.h"

#include <mutex>
#include <queue>

namespace Varnow
{
// The game's thin layer over the Java bridge. Alerts and shares are queued on the main thread and built on the phone's
// user-interface thread; the two queues are all that those threads share.
class QorApp_AndroidJava
{
public:
    using NullableText = std::optional<std::string>;

    // Reports a button of an alert to the QorApp object.
    class NativeAlertCallback : public JavaProxy
    {
    public:
        NativeAlertCallback(std::string interfaceName, int code, int alertId);

    protected:
        void call() const;

    private:
        std::string data;
        int m_AlertId;
    };

    class NativeAlertClickCallback : public NativeAlertCallback
    {
    public:
        NativeAlertClickCallback(int code, int alertId);
        JavaValue Invoke(std::string_view method, const JavaArray& arguments) override; // onClick
    };

    class NativeAlertCancelCallback : public NativeAlertCallback
    {
    public:
        NativeAlertCancelCallback(int code, int alertId);
        JavaValue Invoke(std::string_view method, const JavaArray& arguments) override; // onCancel
    };

    static JavaClass NewAndroidJavaClass(std::string_view className);
    static JavaClass GetEnginePlayerClass();
    static JavaObject GetCurrentActivity();

    // These answer a null handle where Java answers null.
    static JavaObject CallNullableMethod(const JavaObject& obj, std::string_view methodName,
                                         const JavaArray& args = {});
    static JavaObject CallNullableStaticMethod(const JavaClass& obj, std::string_view methodName,
                                               const JavaArray& args = {});

    static void TimestampLog(std::string_view tag, std::string_view message);
    static void ShowNativeAlert(std::string title, std::string message, std::string cancelButton,
                                NullableText otherButton, int alertId = 0);
    static void ShowShareSheet(NullableText title, NullableText subject, const NullableText& encodedImage,
                               NullableText url);

private:
    struct AlertRequest
    {
        std::string title;
        std::string message;
        std::string cancelButton;
        NullableText otherButton;
        int id;
    };

    struct ShareRequest
    {
        NullableText text;
        NullableText subject;
        NullableText imagePath;
        std::string otherTitle; // of the chooser, by what is shared
        std::string imageTitle;
        std::string textTitle;
    };

    template <class Request>
    class LockedQueue
    {
    public:
        void Enqueue(Request request)
        {
            const std::scoped_lock lock(m_Lock);
            m_Requests.push(std::move(request));
        }

        Request Dequeue() // every runnable is posted after its request, so there always is one
        {
            const std::scoped_lock lock(m_Lock);
            Request request = std::move(m_Requests.front());
            m_Requests.pop();
            return request;
        }

    private:
        std::mutex m_Lock;
        std::queue<Request> m_Requests;
    };

    // What it looks up on first use.
    struct Bindings
    {
        JavaObject gClassLoader = getMainClassLoader();
        JavaClass gClassClass{"java.lang.Class"};
        JavaClass gLogClass{"android.util.Log"};
    };

    static const Bindings& Java();
    static bool isJavaObjectNullPtrException(const std::exception& e);
    static JavaObject getMainClassLoader();
    static void showNativeAlertOnUiThread();
    static void showShareSheetOnUiThread();
    static NullableText getFileProviderAuthority();

    static LockedQueue<AlertRequest> m_NativeAlertQueue;
    static LockedQueue<ShareRequest> m_ShareSheetQueue;
};
} // namespace Varnow

using Varnow::QorApp_AndroidJava;
