#pragma once

#include "core/row.h"
#include "core/server.h"

#include <functional>

namespace velmora {

/// Registers `wipe` to run whenever this device stops belonging to its account. For the life of the process.
void onAccountWipe(std::function<void()> wipe);

/// A process-wide value that belongs to the signed-in user; every account wipe resets it to `T{}`.
/// Declare it with static storage, `WipedWithAccount<Rows> ownedItems;`, and use it like a pointer.
template <typename T>
class WipedWithAccount {
public:
    WipedWithAccount()
    {
        onAccountWipe([this] { m_value = T{}; });
    }
    Q_DISABLE_COPY_MOVE(WipedWithAccount)

    T& operator*() { return m_value; }
    T* operator->() { return &m_value; }

private:
    T m_value{};
};

/// The first rows of "/app/get/info" and "/user/auth/info".
using AppStatusRecord = Row;
using UserStatusRecord = Row;

/// What an answer of "/user/auth/info" says about the stored user.
enum class UserLoad {
    Loaded,  ///< token and user status have been taken in
    Unknown, ///< the server knows no such user and device key
    Failed,  ///< no answer from our server (an error, a Wi-Fi login page): it says nothing about the user
};

/// Asks the server for the stored user, takes in the token and the status, and reports how it went.
void loadUser(engine::Component& owner, std::function<void(UserLoad)> done);

namespace CommonUtility {

/// Copies the application information into AppConst.
void SetAppStatusInfo(const AppStatusRecord& AppInfoJson);
/// Copies the user status into the stored values and AppConst, and derives the account's rights from it.
void SetUserStatusInfo(const UserStatusRecord& UserInfoJson);

/// Resets what every start loads anew. The user number, the device key and the rights stay.
void UserClientDataClear();
/// Forgets which slides, quizzes and steps the server has accepted.
void UserSlideClinetDataClear();
/// Deletes everything the device keeps about the user: stored values, cached files and lists in memory. Only the
/// review flag, which belongs to the installed build, stays.
void UserDataClear();
/// Wipes as UserDataClear does and adopts another account. Returns false, with nothing changed, unless it is
/// given a key and a user number. The caller then loads "1_lobby".
bool UserMigrationDataClear(const QString& pDeviceId, const QString& pUserSeq);

} // namespace CommonUtility
} // namespace velmora
