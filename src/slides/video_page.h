#pragma once

#include "slides/lesson_page.h"

namespace velmora {

/// A video lesson, which is watched outside the app.
class slide_template3_play : public LessonPage {
    void fill(const Row& record) override;
    Task btnPlay_Start(QString link);
};

} // namespace velmora
