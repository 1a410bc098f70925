#pragma once

#include "core/server.h"
#include "engine/component.h"

namespace velmora {

/// Links a Google or Apple identity to the account, or adopts the account that the identity already belongs to.
/// A finished link starts "1_lobby" again; a failed one changes nothing.
class GoogleAuthBridge : public engine::Component {
public:
    /// The server's codes for the providers.
    static constexpr auto googleCode = "1";
    static constexpr auto appleCode = "4";

    void OnClickGoogleSignIn();
    /// Sends the link request. An empty user id is a sign-in that failed.
    void FirebaseAutheUpdate(const QString& pFirebase_user_id, const QString& pFirebase_sns_code);

private:
    void OnGoogleIdToken(const QString& idToken);
    void FirebaseAutheCallBack(const Answer& answer);

    QString Firebase_user_id;
    QString Firebase_sns_code;
};

} // namespace velmora
