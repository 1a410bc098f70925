/*
 * Fills lesson pages that hold up to two sets of text, picture and voice, numbered 1 and 2 in both
 * the record's fields and the page's nodes. One variant adds a link button.
 */
#include "slides/text_pages.h"

#include "core/edition.h"
#include "core/voice.h"

namespace velmora {

void TextPage::SetDetailData(const Row& record)
{
    // The base call comes first, so that the positions set below are the ones that last.
    LessonPage::SetDetailData(record);
    // Here these buttons scroll with the text, instead of following the edges of a tall screen.
    for (const char* name : {"btnVoice1", "btnVoice2", "btnBlogURL"})
        node(name).setPosY(0);
}

void TextPage::fillTexts(const Row& record, qreal lineSpacing)
{
    for (const QString number : {"1", "2"}) {
        showDescription("SlideDesc" + number, record.text("slide_desc" + number), lineSpacing);
        showPicture("SlideImage" + number, record.text("slide_image" + number));

        Node& button = node("btnVoice" + number);
        const QString voice = record.text("voice_name" + number);
        button.setShown(!voice.isEmpty());
        // The voice name is copied into the handler because the record is only borrowed for this
        // call. Both buttons play through the one m_audio.
        onTap(button, [this, voice, &button] { start(CommonUtility::AudioSourceDownload(voice, m_audio, button)); });
    }
}

void slide_template1_play::fill(const Row& record)
{
    fillTexts(record, AppConst::isJapanese() ? 1 : wideLineSpacing);
}

void slide_template10_play::fill(const Row& record)
{
    fillTexts(record, 1);
    // The link travels in the record's "pronounce2" field; without one the button is hidden.
    const QString link = record.text("pronounce2");
    node("btnBlogURL").setShown(!link.isEmpty());
    node("btnBlogURL").onRelease([this, link](Node& button) { onClick_btnPlay(link, button); });
}

void slide_template10_play::onClick_btnPlay(const QString& link, Node& button)
{
    pressThen(button, [link] { openUrl(link); });
}

} // namespace velmora
