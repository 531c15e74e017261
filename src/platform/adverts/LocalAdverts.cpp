/*
 * Connects the local advert plugin to the phone. The constructor looks up the plugin's functions
 * and hands it a table of plain C callbacks, which reach this object through m_Instance. From then
 * on the plugin is stepped at each frame start, and it shows, annotates and closes its card
 * through that table. The poster on the card is painted in code.
 */
#include "platform/adverts/LocalAdverts.h"

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/storage/StoredSettings.h"

namespace
{
std::string StoredKey(const char* key)
{
    return std::string("AdFramework/") + key;
}

float DistanceToStroke(Vec2 point, Vec2 from, Vec2 to)
{
    const Vec2 along = to - from;
    // Projects the point onto the line and clamps to the ends: for a stroke from (0, 0) to (10,
    // 0), the point (13, 4) projects to 1.3, is held at 1 and lies 5 away. The ends must differ,
    // as the squared length is a divisor.
    return glm::distance(point, from + along * Clamp01(glm::dot(point - from, along) / glm::dot(along, along)));
}

// The maker's mark, a V that catches a ball, on a sunburst.
Picture PaintPoster()
{
    Picture poster({640, 400});
    for (int y = 0; y < poster.m_Size.y; ++y)
        for (int x = 0; x < poster.m_Size.x; ++x)
        {
            const Vec2 point = Vec2(x, y) - Vec2(poster.m_Size) / 2.0f;
            const float radius = glm::length(point);
            // Gives twelve rays to the turn. Scaling by radius / 12 turns the sine near a ray's
            // edge into a distance in pixels, so the edges are equally sharp at every radius.
            const float ray = Clamp01(std::sin(std::atan2(point.y, point.x) * 12) * radius / 12);
            // Taking the absolute x mirrors one slanted stroke into both arms of the V. The result
            // is negative within 21 pixels of the stroke's centre line.
            const float mark = DistanceToStroke({std::abs(point.x), point.y}, {0, 78}, {72, -46}) - 21;

            Colour colour = Lerp(Rgb(0x7C5CFF), Rgb(0x35208F), radius / 380).Shaded(1 - 0.1f * ray);
            // The amount goes from 0 at radius 140 to 1 at 139, a soft edge one pixel wide. The
            // layers are painted back to front: disc, V, ball.
            colour = Lerp(colour, White, 140 - radius);
            colour = Lerp(colour, Rgb(0x4A2FC0), -mark);
            poster.Set(x, y, Lerp(colour, Rgb(0xFF8A1F), 27 - glm::distance(point, {0, -52})));
        }
    return poster;
}
} // namespace

LocalAdverts::LocalAdverts()
    : m_Library(Settings::Text("advert_plugin")),
      m_Attach(m_Library.Find<decltype(LocalAdverts_attach)>("LocalAdverts_attach")),
      m_Frame(m_Library.Find<decltype(LocalAdverts_frame)>("LocalAdverts_frame")),
      m_CardClosed(m_Library.Find<decltype(LocalAdverts_cardClosed)>("LocalAdverts_cardClosed"))
{
    if (!m_Attach || !m_Frame)
        return; // there is no plugin, or one that needs nothing of us

    // Set before attaching, because the callbacks go through it and the plugin may use them from
    // then on.
    m_Instance = this;
    m_Attach(&Host());
    // The plugin is stepped in every frame, but time passes for it only while its card is showing.
    Application::OnFrameStart.Subscribe(this, [this] { m_Frame(Overlay::IsShowing(m_Card) ? Time::DeltaTime() : 0); });
}

LocalAdverts::~LocalAdverts()
{
    // Only the instance that attached detaches. The library member is still alive here, since
    // members are destroyed after this body.
    if (m_Instance == this)
        m_Attach(nullptr);
}

const AdvertHost& LocalAdverts::Host()
{
    static constexpr AdvertHost host{
        .now = Clock::UnixSeconds,
        .hasFill = []() -> std::int32_t { return Settings::Flag("advert_fill"); },
        .load =
            [](const char* key) {
                // A missing, unreadable or negative value loads as 0.
                return std::max<std::int64_t>(ParseInt64(StoredSettings::GetString(StoredKey(key))).value_or(0), 0);
            },
        .store = [](const char* key,
                    std::int64_t value) { StoredSettings::SetString(StoredKey(key), std::to_string(value)); },
        .sendMessage = [](const char* object, const char* method,
                          const char* text) { Scene::PostMessage(object, method, text); },
        .showCard = [](const char* title, const char* text,
                       std::int32_t canClose) { m_Instance->ShowCard(title, text, canClose); },
        .setCardNote = [](const char* note) { Overlay::SetFootnote(m_Instance->m_Card, note); },
        .hideCard = [] { Overlay::Close(m_Instance->m_Card); },
        .log = [](const char* line) { Log::Info("AdFramework - plugin: {}", line); }};
    return host;
}

void LocalAdverts::ShowCard(const char* title, const char* text, bool canClose)
{
    if (!m_Poster)
        m_Poster = std::make_shared<Texture>(PaintPoster());

    Overlay::Sheet card{.type = Overlay::Type::Advert, .title = title, .picture = m_Poster, .text = text};
    // Without this button the card stays until the plugin calls hideCard.
    if (canClose)
        card.buttons.push_back(Overlay::CloseButton(m_CardClosed));
    m_Card = Overlay::Show(std::move(card));
}
