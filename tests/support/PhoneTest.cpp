/*
 * Drives QorApp on the local phone by button names and the back key, then reads back the visible
 * texts and the analytics file. Boot replaces engine, phone and app together, and input only takes
 * effect in the steps that follow it.
 */
#include "support/PhoneTest.h"

#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/analytics/AnalyticsFile.h"

#include <nlohmann/json.hpp>

void PhoneTest::Boot(std::string_view settings, int buildNumber)
{
    // The old engine quits while its phone still exists, and the new phone waits for the new
    // engine. QorApp comes last and gets its version before it wakes.
    m_Engine->Quit();
    m_Phone.reset();

    Json overrides{{"time_zone", "UTC"}};
    overrides.update(Json::parse(settings));
    Restart(overrides.dump());
    m_Phone.emplace();
    Add<QorApp>([&](QorApp& app) { app.m_VersionXML = fmt::format("<Version><P4>{}</P4></Version>", buildNumber); },
                QorApp::ObjectName);
}

void PhoneTest::Press(std::string_view button)
{
    Step();
    const std::vector<Button*> buttons = Canvas::PressableButtons();
    const auto found = std::ranges::find_if(buttons, [&](Button* each) { return each->Object().m_Name == button; });
    // If two buttons share a name, the first is pressed. A failed assertion leaves only this
    // method, so the calling test runs on.
    ASSERT_NE(found, buttons.end()) << "no button " << button;

    const Vec2 centre = (*found)->Object().GetComponent<RectTransform>()->ScreenRect().Centre();
    Input::FeedPointerButton(centre, true);
    Input::FeedPointerButton(centre, false);
    Step(4);
}

void PhoneTest::PressBackKey()
{
    Input::FeedKey(Key::Back);
    Step();
}

bool PhoneTest::Shows(std::string_view text)
{
    return std::ranges::any_of(Canvas::VisibleTexts(),
                               [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

std::vector<std::string> AnalyticsRecords(std::string_view service, std::string_view field)
{
    std::vector<std::string> values;
    // A missing file counts as empty text. An empty line, such as the one after the last line
    // break, is read as {}, which lacks the field and is passed over.
    for (const std::string& line : Split(Files::Read(AnalyticsFile::Location()).value_or(""), '\n'))
        if (const Json record = Json::parse(line.empty() ? "{}" : line);
            record.value("service", "") == service && record.contains(field))
            values.push_back(record.at(field));
    return values;
}
