#pragma once

#include "platform/identity.h"

#include <memory>

namespace platform {

class Card;

/// Asks for the name of a test account in place of a real sign-in. The same name at the same provider always gives
/// the same user id.
class StandInIdentity final : public Identity {
public:
    StandInIdentity();
    ~StandInIdentity() override;

    void startGoogleSignIn(const QString& webClientId, std::function<void(const QString& idToken)> done) override;
    void signInWithGoogleToken(const QString& idToken,
                               std::function<void(const TaskResult&, const IdentityUser&)> done) override;
    void startAppleSignIn(std::function<void(const QString& userId)> done) override;

private:
    /// `answered` gets "" when the prompt is cancelled or another takes its place.
    void askForName(const QString& provider, std::function<void(const QString& name)> answered);
    void answer(const QString& name);

    std::unique_ptr<Card> m_prompt;
    std::function<void(const QString&)> m_answered;
};

} // namespace platform
