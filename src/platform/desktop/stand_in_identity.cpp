/*
 * Signs in test accounts by asking for a name on a card. For Google the name travels inside a
 * prefixed token, which signInWithGoogleToken() takes apart again to make the user; for Apple the
 * user id is made at once. Both share one prompt and one waiting callback, and answer() is where
 * either ends.
 */
#include "platform/desktop/stand_in_identity.h"

#include "engine/input_field.h"
#include "platform/desktop/card.h"
#include "platform/desktop/later.h"

#include <QCryptographicHash>

namespace platform {
namespace {

constexpr QLatin1StringView TokenPrefix("test-account:");
constexpr int UserIdLength = 28;

// Nothing is stored: the id is the first 28 of the 64 hex digits of a SHA-256 hash. The provider
// is hashed too, so one name gives different users at Google and Apple.
QString userIdOf(const QString& provider, const QString& name)
{
    const QByteArray digest = QCryptographicHash::hash((provider + ':' + name).toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex().left(UserIdLength));
}

} // namespace

StandInIdentity::StandInIdentity() = default;
StandInIdentity::~StandInIdentity() = default;

void StandInIdentity::startGoogleSignIn(const QString& /*webClientId*/, std::function<void(const QString&)> done)
{
    askForName("Google", [done = std::move(done)](const QString& name) {
        answerLater(done, name.isEmpty() ? QString() : TokenPrefix + name);
    });
}

void StandInIdentity::signInWithGoogleToken(const QString& idToken,
                                            std::function<void(const TaskResult&, const IdentityUser&)> done)
{
    if (!idToken.startsWith(TokenPrefix)) {
        const TaskResult refused{TaskResult::Status::Failed,
                                 {{"Not the token of a test account", "InvalidCredential"}}};
        answerLater(std::move(done), refused, IdentityUser{});
        return;
    }
    // "test-account:Ann" loses its 13-character prefix and gives "Ann".
    const QString name = idToken.mid(TokenPrefix.size());
    answerLater(std::move(done), TaskResult{}, IdentityUser{.userId = userIdOf("Google", name), .displayName = name});
}

void StandInIdentity::startAppleSignIn(std::function<void(const QString&)> done)
{
    askForName("Apple", [done = std::move(done)](const QString& name) {
        answerLater(done, name.isEmpty() ? QString() : userIdOf("Apple", name));
    });
}

void StandInIdentity::askForName(const QString& provider, std::function<void(const QString&)> answered)
{
    // Ends an earlier prompt with "" before its callback is overwritten; otherwise that caller
    // would never be answered.
    answer({});
    m_answered = std::move(answered);
    m_prompt = std::make_unique<Card>("TestAccountPrompt");
    m_prompt->node().child(provider + "Title").setActive(true);
    m_prompt->node().get<engine::InputField>().editor().forceActiveFocus();
    m_prompt->onDismiss("btnAccountCancel", [this] { answer({}); });
    m_prompt->onTap("btnAccountOk", [this] {
        // An empty name means cancelled to answer(), so a blank entry is ignored and the prompt
        // stays open.
        if (const QString name = m_prompt->node().child("AccountName").text().trimmed(); !name.isEmpty())
            answer(name);
    });
}

void StandInIdentity::answer(const QString& name)
{
    m_prompt.reset();
    // The callback is taken out of the member before it runs, so it can start another prompt
    // without losing the new callback.
    if (const auto answered = std::exchange(m_answered, {}))
        answered(name);
}

} // namespace platform
