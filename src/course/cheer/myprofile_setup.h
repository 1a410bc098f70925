#pragma once

#include "core/prelude.h"

namespace velmora {

/// The profile block: who the learner is and how far the course has come. It holds an `Avatar` and a `BadgeTag`.
class myprofile_setup : public Component {
public:
    /// Fills those two, "NickName", "CoinAmount" and "ContinueCount" from the stored user status.
    /// Runs by itself when the block starts and when the user changes.
    void myprofile_setup_control();
    /// Takes this as the number of completed stages, and fills "LevelStatus" and "CardAmount".
    void myprofile_stage_setup(int pCompleteStageCount);

private:
    void onStart() override;
    /// Into every node of this name in the block, of which there must be one.
    void write(const QString& name, const QString& text);
};

} // namespace velmora
