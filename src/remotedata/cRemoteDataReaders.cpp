// The typed readers of cRemoteData, and the report that they keep.

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "remotedata/cRemoteData.h"

#include <cstdlib>

namespace Varnow::RemoteData
{
namespace
{
// Joins the text of all descendants, not just the element's own: an element holding 1 and then a
// child holding 2 gives "12".
std::string InnerText(XmlNode element)
{
    return pugi::xpath_query("string(.)").evaluate_string(element);
}

template <class Value>
Value ParseOrZero(std::string_view text)
{
    // Unreadable text becomes 0 or false, not the caller's fallback, which stands in only for
    // something absent. For a bool, " TRUE " is true and "1" is false.
    if constexpr (std::same_as<Value, bool>)
        return ToLower(Trim(text)) == "true";
    else if constexpr (std::same_as<Value, int>)
        return ParseInt(text).value_or(0);
    else
        return ParseFloat(text).value_or(0);
}

template <class Value>
std::string Reported(Value value)
{
    if constexpr (std::same_as<Value, bool>)
        return value ? "True" : "False";
    else
        return fmt::format("{}", value);
}

Path ReportFile()
{
    const char* workspace = std::getenv("WORKSPACE");
    // lexically_normal folds the ".." steps by text alone, without asking the disk.
    const Path folder = workspace ? Path(workspace) : Paths::Resource("../..").lexically_normal();
    return folder / "TweakableValues.txt";
}
} // namespace

XmlNode cRemoteData::GetNodeFromXML(const std::string& name, XmlNode node) const
try
{
    // The first match in document order is returned. An empty `node` means the document's root, so
    // a failed lookup passed on as `node` searches from the top again.
    return IsXml() ? (node ? node : m_DownloadedXml.root()).select_node(name.c_str()).node() : XmlNode();
}
catch (const pugi::xpath_exception&)
{
    return {}; // no element can have such a name
}

std::string cRemoteData::GetStringFromXml(const std::string& name, XmlNode node, const std::string& fallback) const
{
    const XmlNode element = GetNodeFromXML(name, node);
    // An element that exists but is empty gives "", not the fallback.
    return element ? InnerText(element) : fallback;
}

template <class Value>
Value cRemoteData::ReadElement(const std::string& name, XmlNode node, Value fallback) const
{
    // The line is reported in two parts, around the lookup. An int with fallback 5, found as 7
    // under "a/b", yields "Default: 5", a tab, "New Value: 7", a tab and "- a/b"; a missing
    // element leaves the value blank.
    Report(fmt::format("Default: {}\tNew Value:{}", Reported(fallback), std::same_as<Value, int> ? "" : " "));
    if (!IsXml())
        return fallback;
    const XmlNode element = GetNodeFromXML(name, node);
    const Value value = element ? ParseOrZero<Value>(InnerText(element)) : fallback;
    Report(fmt::format("{}\t- {}\n", element ? " " + Reported(value) : "", name));
    return value;
}

int cRemoteData::GetIntFromXml(const std::string& name, XmlNode node, int fallback) const
{
    // The type of `fallback` picks the parser, so it must stay an int here.
    return ReadElement(name, node, fallback);
}

float cRemoteData::GetFloatFromXml(const std::string& name, XmlNode node, float fallback) const
{
    return ReadElement(name, node, fallback);
}

bool cRemoteData::GetBoolFromXml(const std::string& name, XmlNode node, bool fallback) const
{
    return ReadElement(name, node, fallback);
}

const char* cRemoteData::FindAttribute(const std::string& name, XmlNode node) const
{
    // Null marks a missing attribute, which keeps it apart from one given as "". The text belongs
    // to the parsed document, so the callers copy or parse it at once.
    return IsXml() ? node.attribute(name.c_str()).as_string(nullptr) : nullptr;
}

std::string cRemoteData::GetStringFromXmlAttribute(const std::string& name, XmlNode node,
                                                   const std::string& fallback) const
{
    const char* text = FindAttribute(name, node);
    return text ? text : fallback;
}

int cRemoteData::GetIntFromXmlAttribute(const std::string& name, XmlNode node, int fallback) const
{
    const char* text = FindAttribute(name, node);
    return text ? ParseOrZero<int>(text) : fallback;
}

float cRemoteData::GetFloatFromXmlAttribute(const std::string& name, XmlNode node, float fallback) const
{
    const char* text = FindAttribute(name, node);
    return text ? ParseOrZero<float>(text) : fallback;
}

void cRemoteData::Report(std::string_view text)
{
    // Created with the first text, so that GetTweakableData can tell when nothing was ever
    // reported.
    if (!m_sTweakablesString)
        m_sTweakablesString.emplace();
    *m_sTweakablesString += text;
}

void cRemoteData::AddTweakableHeader(std::string_view header)
{
    Report(fmt::format("{}{}\n", header == "-----Tweakable Values-----" ? '\t' : '\n', header));
}

void cRemoteData::GetTweakableData()
{
    if (!m_sTweakablesString)
        Log::Info("File is empty - Either Run the game or Varnow->GetTweakableData to generate file");
    else if (Files::Replace(ReportFile(), *m_sTweakablesString))
    {
        // Reached only when Files::Replace answers true; otherwise the text stays for the next
        // call.
        m_sTweakablesString->clear();
        Log::Info("Saved Tweakable Data - {}", ReportFile().string());
    }
}
} // namespace Varnow::RemoteData
