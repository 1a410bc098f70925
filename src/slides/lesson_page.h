#pragma once

#include "course/player/page.h"

namespace velmora {

/// The frame of every lesson page, on the template "LessonPage": close button, number, title, arrows and dots.
class LessonPage : public StripPage {
public:
    /// Fills the frame, calls `fill` and fits the page to the screen.
    void SetDetailData(const Row& record) override;

protected:
    /// What the kind adds to the frame.
    virtual void fill(const Row& record) = 0;

    void fillFrame(const QString& pageNumber, const QString& title);
    void fitPage();

    /// Both hide the node for an empty value.
    void showDescription(const QString& nodeName, const QString& serverText, qreal lineSpacing = 1);
    void showPicture(const QString& nodeName, const QString& fileName);

    /// What the frame's three buttons do.
    virtual void btn_Next_Click(Node& button);
    virtual void btn_Prev_Click(Node& button);
    virtual void onClick_btnClose(Node& button);

    static constexpr qreal wideLineSpacing = 1.3;
};

} // namespace velmora
