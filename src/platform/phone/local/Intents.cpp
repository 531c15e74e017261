/*
 * Makes intents, bundles, links and files as C++ objects that answer Java method calls by name.
 * DefineIntentClasses registers the constructors and static methods, and the objects that those
 * return carry their own methods as lambdas. These work on public members, so what putExtra stores
 * can be read in C++ with Find, without a Java call. The lambdas in the constructors hold `this`:
 * a copy of a bundle or an intent would still change the object that it was copied from.
 */
#include "platform/phone/local/Intents.h"

#include "platform/phone/local/LocalPhone.h"

namespace
{
std::string TextAt(const JavaArray& args, std::size_t index)
{
    return args.at(index).As<std::string>();
}

// Intent(), Intent(action) or Intent(context, component).
JavaObject NewIntent(const JavaArray& args)
{
    // Only the form with one argument names an action. A context and a component are not kept, and
    // the action stays empty.
    return MakeLocal<LocalIntent>(args.size() == 1 ? TextAt(args, 0) : "");
}

JavaObject CreateChooser(const JavaArray& args)
{
    // A chooser is itself an intent, which carries the one to be sent, and the title, among its
    // extras.
    const auto chooser = std::make_shared<LocalIntent>(LocalIntent::ActionChooser);
    chooser->m_Extras.m_Values = {{LocalIntent::ExtraIntent, args.at(0)}, {LocalIntent::ExtraTitle, args.at(1)}};
    return JavaObject(chooser);
}

JavaObject UriForFile(const JavaArray& args)
{
    const auto path = args.at(2).As<JavaObject>().Call<std::string>("getPath");
    return MakeUri("content://" + TextAt(args, 1) + path, path);
}
} // namespace

LocalBundle::LocalBundle()
{
    const auto put = [this](const JavaArray& args) { m_Values[TextAt(args, 0)] = args.at(1); };
    // One function serves putInt, putIntArray and the others, because a JavaValue holds whichever
    // type it is given.
    for (const std::string type : {"Boolean", "Char", "Byte", "Int", "Long", "Float", "Double", "String"})
        Method("put" + type, put).Method("put" + type + "Array", put);

    const auto get = [this](const JavaArray& args) { return Find(TextAt(args, 0)); };
    Method("putBundle", put).Method("get", get).Method("getBundle", get);
    Method("keySet", [this] {
        JavaArray keys;
        for (const auto& [key, value] : m_Values)
            keys.emplace_back(key);
        // The set holds the keys as they are at the time of the call, in the sorted order of the
        // map. It answers toArray alone.
        return MakeLocal([&](LocalObject& set) { set.Getter("toArray", keys); });
    });
}

JavaValue LocalBundle::Find(const std::string& key) const
{
    const auto found = m_Values.find(key);
    return found == m_Values.end() ? JavaValue() : found->second;
}

std::string LocalBundle::Text(const std::string& key) const
{
    const JavaValue value = Find(key);
    // A value that is not a string, such as a number, comes back as its text.
    return value.IsNull() ? "" : value.ToString();
}

LocalIntent::LocalIntent(std::string action) : m_Action(std::move(action))
{
    Method("setAction", [this](const JavaArray& args) { m_Action = TextAt(args, 0); });
    // Keeps the text of the link, not the Uri object.
    Method("setData", [this](const JavaArray& args) { m_Data = args.at(0).ToString(); });
    Method("setType", [this](const JavaArray& args) { m_Type = TextAt(args, 0); });
    // Flags add up over several calls; none is taken away.
    Method("addFlags", [this](const JavaArray& args) { m_Flags |= args.at(0).As<int>(); });
    Method("putExtra", [this](const JavaArray& args) { m_Extras.m_Values[TextAt(args, 0)] = args.at(1); });
}

JavaObject MakeUri(std::string link, std::string path)
{
    return MakeLocal([&](LocalObject& uri) { uri.Getter("toString", link).Getter("getPath", path); });
}

JavaObject MakeFile(std::string path)
{
    return MakeLocal([&](LocalObject& file) { file.Getter("getPath", path); });
}

// Has to run before the game makes its first intent, bundle, link or file by class name. The
// fields give out the same constants that the C++ side compares with, so both agree.
void DefineIntentClasses(LocalPhone& phone)
{
    phone.DefineClass("android.content.Intent")
        .Method(JavaMachine::Constructor, NewIntent)
        .Method("createChooser", CreateChooser)
        .SetField("ACTION_SEND", LocalIntent::ActionSend)
        .SetField("EXTRA_TEXT", LocalIntent::ExtraText)
        .SetField("EXTRA_SUBJECT", LocalIntent::ExtraSubject)
        .SetField("EXTRA_STREAM", LocalIntent::ExtraStream)
        .SetField("FLAG_GRANT_READ_URI_PERMISSION", LocalIntent::GrantRead);
    phone.DefineClass("android.os.Bundle").Method(JavaMachine::Constructor, [] { return MakeLocal<LocalBundle>(); });
    // "package" and "com.example.game" become "package:com.example.game". A third argument, the
    // fragment, is not read.
    phone.DefineClass("android.net.Uri").Method("fromParts", [](const JavaArray& args) {
        return MakeUri(TextAt(args, 0) + ":" + TextAt(args, 1));
    });
    phone.DefineClass("java.io.File").Method(JavaMachine::Constructor, [](const JavaArray& args) {
        return MakeFile(TextAt(args, 0));
    });
    phone.DefineClass("androidx.core.content.FileProvider").Method("getUriForFile", UriForFile);
}
