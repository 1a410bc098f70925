#pragma once

#include "widgets/controller.h"

namespace velmora {

class profile_slide_effect;

/// The character panel "ProfileSetupView": which of the eight the learner owns, buying one and choosing one.
class profile_slide_setup : public Controller {
public:
    /// Readies the panel as it opens: the first character in the centre, and each with its price or its choose button.
    void SetProfileImageList();
    /// Leaves the banner as it is.
    void close();

private:
    void onCreate() override;
    profile_slide_effect& paging() const;

    void GetProfileUserItem();
    void GetDataServer();
    void GetDataRetreive();
    void fillView(Node& view, const Row& item, bool owned);
    void onClick_Register(const QString& character);
    void OnClick_Back();
};

} // namespace velmora
