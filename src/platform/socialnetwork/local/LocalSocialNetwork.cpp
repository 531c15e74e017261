/*
 * Acts as a social network within the game: it logs a sample person in, answers graph requests,
 * and turns app requests and story shares into sheets on the overlay. A login fetches its token on
 * a worker thread, then comes back to the main thread to fill m_Token and m_Graph; a filled
 * m_Graph is what counts as being logged in. LogOut raises m_Logouts, by which a login or a share
 * begun earlier can tell that it is out of date. One story at a time may wait for its picture, in
 * m_Share, which is polled at the start of each frame.
 */
#include "platform/socialnetwork/local/LocalSocialNetwork.h"

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "engine/storage/Terms.h"
#include "engine/storage/Unsaved.h"
#include "platform/localservices/LocalServices.h"
#include "platform/phone/Overlay.h"
#include "services/players/PlayerStore.h"

namespace
{
constexpr int RowPictureSize = 96;
constexpr const char* NotLoggedIn = "Not logged in";

// Seconds for which a share waits for its story's picture before its sheet opens without it: players take a sheet that
// has not opened in ten for a tap that was lost, and this leaves room for the decode. The transfer is held to it too,
// so that a replay, which waits for every transfer between frames, opens the sheet as soon.
constexpr int StoryPictureSeconds = 8;

// The account's id, then the permissions that it gave: one word each.
Path LoginFile()
{
    return Paths::Data() / "social_login.txt";
}

// Posts the result instead of calling the handler on the spot. An empty handler is skipped here,
// so callers need not check for one.
void AnswerLater(SocialNetwork::Handler handler, SocialResult result)
{
    if (handler)
        MainThread::Post([handler = std::move(handler), result = std::move(result)] { handler(result); });
}

Overlay::Row RowFor(const SamplePerson& person)
{
    return {.label = person.FullName(), .picture = std::make_shared<Texture>(person.portrait.Paint(RowPictureSize))};
}

Overlay::Action CancelButton(SocialNetwork::Handler handler)
{
    return Overlay::CloseButton([handler = std::move(handler)] { AnswerLater(handler, {.cancelled = true}); },
                                Terms::Get("LocalNetwork/Cancel"));
}

// On a worker thread; "" when the services' folder cannot be used.
std::string IssueToken(std::span<const SamplePerson> people, const Path& folder, std::string_view accountId)
{
    // An exception that left this function would stay in the m_Login future: LogIn would post
    // nothing and its handler would hear nothing. So it becomes an empty token, which LogIn
    // reports as an error.
    try
    {
        PublishSamplePeople(people, folder);
        return PlayerStore(folder).Issue(PlayerStore::Secret::AccessToken, accountId);
    }
    catch (const std::exception& error)
    {
        Log::Warning("The local social network is unavailable: {}", error.what());
        return "";
    }
}
} // namespace

LocalSocialNetwork::~LocalSocialNetwork()
{
    // The sheet does not belong to this object and would stay up, with a Cancel button that no
    // longer finds anybody to cancel.
    if (m_Share)
        Overlay::Close(m_Share->waiting);
}

const std::vector<SamplePerson>& LocalSocialNetwork::People()
{
    // Read at the first use and not changed afterwards. The graph's span, the references that
    // LogIn and the account rows hold, and the worker thread all point into this vector, so adding
    // to it or reading it again would leave them dangling.
    if (m_People.empty())
        m_People = ReadSamplePeople();
    return m_People;
}

const SamplePerson* LocalSocialNetwork::FindPerson(std::string_view id)
{
    const auto person = std::ranges::find(People(), id, &SamplePerson::id);
    return person == People().end() ? nullptr : &*person;
}

std::string LocalSocialNetwork::AppId() const
{
    return Settings::Text("social_app_id");
}

// --- Logging in ---

void LocalSocialNetwork::Init(std::function<void()> onComplete, std::function<void(bool)>)
{
    // A missing file reads as "", which leaves too few words, so nobody is looked up. An id needs
    // at least one word after it to be logged in again.
    const std::vector<std::string> words = Split(Files::Read(LoginFile()).value_or(""), ' ');
    const SamplePerson* account = words.size() > 1 ? FindPerson(words.front()) : nullptr;
    // The people may have changed since the file was written, so the id must still belong to an
    // account. Whether the login succeeds, fails or is not tried, onComplete is called, as the
    // game's start waits for no particular result.
    if (account && account->role == SamplePerson::Role::Account)
        LogIn(*account, {words.begin() + 1, words.end()}, [onComplete](const SocialResult&) { onComplete(); });
    else
        MainThread::Post(std::move(onComplete));
}

void LocalSocialNetwork::LogInWithReadPermissions(const Permissions& permissions, Handler handler)
{
    if (m_Graph)
    {
        m_Graph->Grant(permissions);
        return AnswerLater(std::move(handler), {});
    }

    Overlay::Sheet sheet{.type = Overlay::Type::Login,
                         .title = Terms::Get("LocalNetwork/Name"),
                         .text = Terms::Get("LocalNetwork/ChooseAccount"),
                         .footnote = Terms::Get("LocalNetwork/Footnote"),
                         .buttons = {CancelButton(handler)}};
    for (const SamplePerson& person : People())
        if (person.role == SamplePerson::Role::Account)
        {
            Overlay::Row row = RowFor(person);
            // Only accounts get a row, so the count of rows so far numbers them without gaps:
            // Account0, Account1, even when other people stand between them in the table.
            row.name = "Account" + std::to_string(sheet.rows.size());
            row.onPress = [this, &person, permissions, handler] { LogIn(person, permissions, handler); };
            sheet.rows.push_back(std::move(row));
        }
    Overlay::Show(std::move(sheet));
}

void LocalSocialNetwork::LogInWithPublishPermissions(const Permissions& permissions, Handler handler)
{
    // Without a login there is nothing to add to, so the player chooses an account first, and that
    // login grants these permissions without a second question.
    if (!m_Graph)
        return LogInWithReadPermissions(permissions, std::move(handler));
    AskToConfirm({.type = Overlay::Type::Login,
                  .title = Terms::Get("LocalNetwork/Name"),
                  .text = Terms::Get("LocalNetwork/AllowPosts")},
                 "LocalNetwork/Allow", [this, permissions, handler = std::move(handler)](const SocialResult& result) {
                     // The player may have been logged out while the sheet was up, so the graph is
                     // looked at again: it must not be reached through an empty optional.
                     if (result.Succeeded() && m_Graph)
                         m_Graph->Grant(permissions);
                     handler(result);
                 });
}

void LocalSocialNetwork::LogIn(const SamplePerson& account, const Permissions& permissions, Handler handler)
{
    const auto finish = [self = Ref<LocalSocialNetwork>(this), logouts = m_Logouts, &account, permissions,
                         handler = std::move(handler)](const std::string& token) {
        if (!self)
            return;
        if (token.empty())
            return handler({.error = "The network cannot be reached"});
        // Two logins can be under way, or a logout can come between. If m_Logouts was 0 when this
        // one began and is 1 now, it is dropped and the handler hears that it was cancelled. If
        // another login finished first, that one stays, and the handler hears of success because
        // somebody is logged in.
        if (self->m_Logouts == logouts && !self->IsLoggedIn())
            self->FinishLogin(account, token, permissions);
        handler({.cancelled = !self->IsLoggedIn()});
    };
    // The worker reads m_People and the account without a lock, which works because the account
    // already comes from the filled vector. Assigning to m_Login waits for an earlier login's
    // thread to end, as does destroying it: the future of std::async blocks.
    m_Login = std::async(std::launch::async, [this, &account, finish, folder = LocalServices::Folder(),
                                              work = std::optional(MainThread::PendingWork())]() mutable {
        MainThread::Post(std::bind_front(finish, IssueToken(m_People, folder, account.id)));
        work.reset(); // the future keeps this function, so it would outlast the work
    });
}

void LocalSocialNetwork::FinishLogin(const SamplePerson& account, const std::string& token,
                                     const Permissions& permissions)
{
    m_Token = {account.id, token};
    // A new graph replaces whatever was there, so a login starts with no likes and with these
    // permissions alone.
    m_Graph.emplace(m_People, account).Grant(permissions);
    // Init splits this at the spaces again: id 12 with the permissions a and b is kept as "12 a
    // b". The file is written only when its text differs.
    const std::string remembered = account.id + ' ' + Join(permissions, " ");
    if (Files::Read(LoginFile()) != remembered && !Files::Replace(LoginFile(), remembered))
        Log::Warning("The login will not outlast this run");
    else
        Unsaved::Forget(LoginFile().string()); // a logout's removal that is still owed would end this login
}

// A removal that the disk refuses is tried again as a refused write is: the next launch would log in again.
void LocalSocialNetwork::LogOut()
{
    // Counting, rather than keeping a flag, also tells a logout that was followed by a new login.
    ++m_Logouts;
    m_Graph.reset();
    m_Token = {};
    Unsaved::Note(LoginFile().string(), Files::Remove(LoginFile()), [] { return Files::Remove(LoginFile()); });
}

// --- Requests and dialogs ---

void LocalSocialNetwork::Graph(const SocialGraphRequest& request, Handler handler)
{
    // The request takes effect now, and only its answer is put off, so a logout right after this
    // call does not change the result.
    AnswerLater(std::move(handler), m_Graph ? m_Graph->Answer(request) : SocialResult{.error = NotLoggedIn});
}

void LocalSocialNetwork::AppRequest(const SocialAppRequest& request, Handler handler)
{
    const auto isRecipient = [&request](const SamplePerson& person) {
        // Named recipients come before filters, which are then ignored. With neither, everybody is
        // a recipient. The filter "app_users" keeps accounts and players, and "app_non_users"
        // keeps the invitable.
        if (!request.recipients.empty())
            return std::ranges::count(request.recipients, person.id) > 0;
        const char* group = person.role == SamplePerson::Role::Invitable ? "app_non_users" : "app_users";
        return request.filters.empty() || std::ranges::count(request.filters, group) > 0;
    };

    Overlay::Sheet sheet{.type = Overlay::Type::Share, .title = request.title, .text = request.message};
    for (const SamplePerson& person : People())
        if (person.id != m_Token.userId && isRecipient(person))
            sheet.rows.push_back(RowFor(person));
    if (sheet.rows.empty())
        return AnswerLater(std::move(handler), {.error = "None of the recipients is a friend"});
    AskToConfirm(std::move(sheet), "LocalNetwork/Send", std::move(handler));
}

// The sheet shows at once, and fills in when the story's picture has come, or without it at the deadline. While it
// waits, it takes the player's taps as any sheet does, so a second tap on Share reaches it and starts nothing.
void LocalSocialNetwork::FeedShare(const SocialStory& story, Handler handler)
{
    if (!IsLoggedIn())
        return AnswerLater(std::move(handler), {.error = NotLoggedIn});
    // Only a story that still waits for its picture is in the way. Once its final sheet is up,
    // m_Share is empty again.
    if (m_Share)
        return AnswerLater(std::move(handler), {.error = "Another story is being shared"});
    if (story.picture.empty())
        return ShowStory(story, nullptr, std::move(handler));
    PictureFetcher::Fetch picture = m_StoryPictures.Start(story.picture, StoryPictureSeconds);
    if (picture.IsDone()) // refused before
        return ShowStory(story, nullptr, std::move(handler));

    Overlay::Sheet waiting = StorySheet(story, nullptr);
    waiting.footnote = Terms::Get("LocalNetwork/LoadingPicture");
    // The sheet's button can outlive this object, so it holds a Ref and checks it.
    const auto cancel = [self = Ref<LocalSocialNetwork>(this)] {
        if (self)
            self->CancelShare();
    };
    waiting.buttons = {Overlay::CloseButton(cancel, Terms::Get("LocalNetwork/Cancel"))};
    // The subscription below reads m_Share at every frame, so it must be filled first. The count
    // of logouts is kept to compare when the picture comes.
    m_Share = {.story = story,
               .handler = std::move(handler),
               .logouts = m_Logouts,
               .picture = std::move(picture),
               .deadline = Time::SinceStart() + StoryPictureSeconds,
               .waiting = Overlay::Show(std::move(waiting))};
    Application::OnFrameStart.Subscribe(this, &LocalSocialNetwork::AwaitStoryPicture);
}

// A story whose login has gone by the time its picture comes is not shown.
void LocalSocialNetwork::AwaitStoryPicture()
{
    m_Share->picture.Advance();
    const bool hasCome = m_Share->picture.IsDone();
    if (!hasCome && Time::SinceStart() < m_Share->deadline)
        return;
    // Ending the share first closes the waiting sheet before the final one opens, and frees
    // m_Share for another story. The local copy keeps the picture's fetch alive until Get has been
    // called.
    const Share share = EndShare();
    // Asking IsLoggedIn would not do: after a logout and a login as somebody else it is true, and
    // the story would be shown under the wrong account.
    if (m_Logouts != share.logouts)
        return AnswerLater(share.handler, {.error = NotLoggedIn});
    ShowStory(share.story, hasCome ? share.picture.Get() : nullptr, share.handler);
}

void LocalSocialNetwork::CancelShare()
{
    AnswerLater(EndShare().handler, {.cancelled = true});
}

// What is left of the picture's transfer ends with it.
LocalSocialNetwork::Share LocalSocialNetwork::EndShare()
{
    // Needs a filled m_Share. The poll must stop before m_Share is emptied, since
    // AwaitStoryPicture uses it without a check.
    Application::OnFrameStart.Unsubscribe(this);
    Overlay::Close(m_Share->waiting);
    return *std::exchange(m_Share, std::nullopt);
}

Overlay::Sheet LocalSocialNetwork::StorySheet(const SocialStory& story, SharedTexture picture)
{
    Overlay::Sheet sheet{.type = Overlay::Type::Share,
                         .title = story.name,
                         .picture = std::move(picture),
                         .text = story.description + '\n' + story.caption};
    // A story without a recipient goes to the player's own feed. An id that nobody has leaves the
    // sheet without a row.
    if (const SamplePerson* owner = FindPerson(story.recipient.empty() ? m_Token.userId : story.recipient))
        sheet.rows.emplace_back(RowFor(*owner)).detail = Terms::Get("LocalNetwork/Feed");
    return sheet;
}

void LocalSocialNetwork::ShowStory(const SocialStory& story, SharedTexture picture, Handler handler)
{
    AskToConfirm(StorySheet(story, std::move(picture)), "LocalNetwork/Post", std::move(handler));
}

void LocalSocialNetwork::AskToConfirm(Overlay::Sheet sheet, std::string_view confirmTerm, Handler handler) const
{
    // Publish permissions, app requests and stories all pass through here, so this one check
    // covers their sheets. It is made when the sheet opens, not when the player confirms.
    if (!IsLoggedIn())
        return AnswerLater(std::move(handler), {.error = NotLoggedIn});
    sheet.footnote = Terms::Get("LocalNetwork/Footnote");
    sheet.buttons = {CancelButton(handler),
                     {"Confirm", Terms::Get(confirmTerm), [handler] { AnswerLater(handler, {}); }}};
    Overlay::Show(std::move(sheet));
}
