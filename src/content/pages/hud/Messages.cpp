/*
 * Creates the banners that announce events of a run, together with the animation that shows them.
 * Each entry of the table yields a hidden banner, a clip and an animator state, all named after
 * its trigger. Firing the trigger enters the state, and the animator goes back to "Silent"
 * afterwards. The clips find banners and their parts by name, so the names in AddBanner and
 * Announce have to agree.
 */
#include "content/pages/hud/Hud.h"

namespace
{
struct Announcement
{
    const char* trigger; // also the name of its object and of its state
    const char* term;
    Colour colour;
    float seconds;
    float height; // a fraction of the screen's, chosen to hide nobody
};

constexpr float BetweenPlayers = 0.49f;
constexpr float BelowPlayers = 0.11f;

// The level message must stay first, since AddMessages gives the level number to the first entry.
// Each duration has to exceed 0.38 seconds, or the keys for the words in Announce would no longer
// be in ascending order.
constexpr Announcement Announcements[] = {
    {"LevelMessage", "In Game UI/Level", Palette::Blue, 0.9f, BetweenPlayers},
    {"ThreePointMessage", "In Game UI/ThreePoint", Palette::Orange, 1.3f, BelowPlayers},
    {"DunkMessage", "In Game UI/Dunk", Palette::Green, 1.3f, BelowPlayers},
    {"MissedMessage", "In Game UI/Missed", Palette::Red, 1.3f, BelowPlayers},
    {"TurnoverMessage", "In Game UI/Turnover", Palette::Red, 1.3f, BelowPlayers},
    {"TimesUpMessage", "In Game UI/TimesUp", Palette::Red, 1.3f, BetweenPlayers},
};

Widget AddBanner(Widget parent, const Announcement& announcement)
{
    const Widget banner =
        parent.AddGroup(announcement.trigger, {}).At({0.5f, announcement.height}, {}).Turned(4).Hidden();
    const Widget stripe = banner.AddPanel("Stripe", announcement.colour).Sized({1400, 104});
    stripe.Get<Image>().m_BottomTint = Rgb(0xD0D0E0);
    stripe.Get<Image>().m_Outline = {Palette::Ink, 5};
    banner.AddGroup("Words", {560, 90}).AddLabel(announcement.term, Lettering::Headline(84)).Get<Text>().m_Style.wraps =
        false;
    return banner;
}

void AddNumberToLevelBanner(Widget banner)
{
    const Widget words(*banner.Object().Find("Words"));
    // The word is aligned to the right and the number to the left, so the gap between them stays
    // the same for one digit or three. The number is a child of "Words" and slides along with it.
    Widget(words.Get<Text>().Object()).At({-200, 0}).Get<Text>().m_Style.alignment.x = 1;
    AddLevelNumber(words, 104).Sized({170, 96}).At({185, 0}).Get<Text>().m_Style.alignment.x = 0;
}

// The stripe snaps open, and the words rush in from the left and out to the right.
Clip Announce(const Announcement& announcement)
{
    const std::string banner = announcement.trigger;
    const float end = announcement.seconds;
    Clip clip(banner, end);
    // Each clip sets the active state of all banners, its own to on and the others to off. A
    // message that interrupts another thus also removes the banner left standing. The step at the
    // end keeps its own banner on for the full time.
    for (const Announcement& other : Announcements)
        clip.Animate(other.trigger, Channels::Active,
                     {{0, other.trigger == banner ? 1.0f : 0.0f}, {end, 0.0f, Ease::Step}});

    const KeyValue shut(1, 0, 1);
    // For the 0.9 seconds of the level message, the stripe is open from 0.16 to 0.76, while the
    // words arrive by 0.2, drift slowly until 0.72 and are gone at 0.9.
    clip.Animate(banner + "/Stripe", Channels::Scale,
                 {{0, shut}, {0.16f, 1.0f, Ease::OutBack}, {end - 0.14f, 1.0f}, {end, shut, Ease::In}});
    clip.Animate(
        banner + "/Words", Channels::AnchoredPosition,
        {{0, {-700, 0}}, {0.2f, {-10, 0}, Ease::Out}, {end - 0.18f, {10, 0}, Ease::Linear}, {end, {700, 0}, Ease::In}});
    return clip;
}
} // namespace

// They have a layer of the page's animator to themselves, so that none of them interrupts the page's own transitions.
void AddMessages(const Page& page)
{
    const Widget messages = page.AddGroup("Messages");
    Animator& animator = page.GetAnimator();
    animator.AddLayer();
    animator.AddState("Silent");
    for (const Announcement& announcement : Announcements)
    {
        const Widget banner = AddBanner(messages, announcement);
        // Compares addresses, which works because the loop refers to the array's elements and does
        // not copy them.
        if (&announcement == Announcements)
            AddNumberToLevelBanner(banner);
        animator.AddState(announcement.trigger, Announce(announcement)).On(announcement.trigger).Then("Silent");
    }
}
