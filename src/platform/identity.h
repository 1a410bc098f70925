#pragma once

#include "platform/task_result.h"

#include <QString>

#include <functional>

namespace platform {

struct IdentityUser {
    QString userId{};
    QString displayName{};
};

/// The identity service with its two sign-in bridges. Callbacks run on the main thread, in a later frame.
class Identity {
public:
    virtual ~Identity() = default;

    /// Opens the native Google sign-in. The token is empty when none was obtained.
    virtual void startGoogleSignIn(const QString& webClientId, std::function<void(const QString& idToken)> done) = 0;
    /// Signs in to the identity service with a Google credential made from the token.
    virtual void signInWithGoogleToken(const QString& idToken,
                                       std::function<void(const TaskResult&, const IdentityUser&)> done) = 0;
    /// Opens Sign in with Apple. The user id is empty when the login failed.
    virtual void startAppleSignIn(std::function<void(const QString& userId)> done) = 0;
};

} // namespace platform
