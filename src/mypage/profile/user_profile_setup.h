#pragma once

#include "core/server.h"
#include "widgets/controller.h"

namespace velmora {

/// The public profile of any learner, on the pop-up "UserProfileView". A scene that holds it also holds
/// "NickNameEditView", which the learner's own profile leads to.
class user_profile_setup : public Controller {
public:
    /// Opens the pop-up once the profile is there. Only the learner shown last is remembered.
    void SetUserProfile(const QString& p_user_seq);
    /// The signed-in learner has saved a new introduction.
    void SetUserProfileIntrChange(const QString& p_user_intro);

private:
    void onCreate() override;
    /// Keeps the learner's own profile as it is now on the device: nickname, character, introduction, badge.
    void showOwnChanges();

    bool IsNeedDataFromServer() const { return RequestUserSeq != LoadedUserSeq; }
    void GetDataServer();
    void GetDataServerCallBack(const Answer& answer, const QString& userSeq);
    void GetDataRetreive();
    void SetUserProfileInit();
    void fill(const Row& profile);
    void onClick_btnBack(Node& button);
    void OnClick_ProfileEdit(Node& button);

    QString RequestUserSeq, LoadedUserSeq;
    Row m_profile;
};

/// Makes a tap on `picture` open this learner's profile.
void openProfileOnTap(Controller& owner, Node& picture, const QString& userSeq);

} // namespace velmora
