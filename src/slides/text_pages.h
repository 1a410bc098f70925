#pragma once

#include "core/sound.h"
#include "slides/lesson_page.h"

namespace velmora {

/// A lesson of up to two texts, two pictures and two recordings of the teacher.
class TextPage : public LessonPage {
public:
    void SetDetailData(const Row& record) override;

protected:
    void fillTexts(const Row& record, qreal lineSpacing);

private:
    AudioSource m_audio;
};

class slide_template1_play : public TextPage {
    void fill(const Row& record) override;
};

/// The same with a link to read on.
class slide_template10_play : public TextPage {
    void fill(const Row& record) override;
    void onClick_btnPlay(const QString& link, Node& button);
};

} // namespace velmora
