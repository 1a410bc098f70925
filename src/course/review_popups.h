#pragma once

#include "widgets/controller.h"

/// The questions that follow a stage clear.
namespace velmora {

/// Shows the question that is due, if a stage has been cleared since the last call.
void SetReviewPopup();

class ReviewPopup : public Controller {
protected:
    /// Closes the pop-up as the press effect ends, then runs `action`.
    void answer(Node& button, std::function<void()> action);
};

/// "Do you enjoy it?" leads on to the store review or to the feedback mail.
class WindowReviewPopup1Control : public ReviewPopup {
    void onCreate() override;
    void OnClick_OK(Node& button);
    void OnClick_Cancel(Node& button);
};

/// Asks for a favour that can be granted, put off or refused for good.
class FavourPopup : public ReviewPopup {
    /// What granting it opens.
    virtual QString link() const = 0;

    void onCreate() override;
    void OnClick_OK(Node& button);
    void OnClick_Later(Node& button);
    void OnClick_Cancel(Node& button);
};

/// The store review.
class WindowReviewPopup2Control : public FavourPopup {
    QString link() const override;
};

/// The feedback mail.
class WindowReviewPopup3Control : public FavourPopup {
    QString link() const override;
};

/// Sharing the app. Whatever the answer, it is offered only once.
class WindowReviewPopup4Control : public ReviewPopup {
    void onCreate() override;
    void OnClick_Twitter(Node& button);
    void OnClick_Line(Node& button);
    void OnClick_Facebook(Node& button);
    void OnClick_Email(Node& button);
    void OnClick_Cancel(Node& button) { share(button, {}); }
    void share(Node& button, const QString& link);
};

} // namespace velmora
