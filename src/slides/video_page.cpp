/*
 * Shows a video lesson's text and picture and opens its links outside the app. In a step that
 * clears by itself, a tap on the video reports completion before the link opens.
 */
#include "slides/video_page.h"

#include "core/edition.h"
#include "course/player/slide_load_control.h"
#include "course/stages/course_lists.h"

namespace velmora {

void slide_template3_play::fill(const Row& record)
{
    showDescription("SlideDesc1", record.text("slide_desc1"), wideLineSpacing);
    showCoursePicture(*this, node("SlideImage1"), record.text("slide_image2"));

    // Without a video the button stays visible but grey, and gets no tap handler.
    if (const QString video = record.text("slide_text4"); video.isEmpty())
        node("btnYoutube").setColor(Theme::grey);
    else
        onTap(node("btnYoutube"), [this, video] { start(btnPlay_Start(video)); });

    const QString ownChannel = record.text("pronounce1");
    // The slide's own channel wins; otherwise the one for its level is used.
    const QString channel = ownChannel.isEmpty() ? AppConst::GetYouTubeChannel(record.text("level_seq")) : ownChannel;
    onTap(node("btnChannnel"), [channel] { openUrl(channel); });
}

// The link is taken by value, because the task still needs it after the wait, when the caller's
// string may be gone.
Task slide_template3_play::btnPlay_Start(QString link)
{
    constexpr double reportHeadStart = 0.2; // opening the link sends the app to the background
    if (slide_load_control* player = stepPlayer(); player && player->IsAutoClearStep)
        player->Step_Auto_Compalete_Call();
    co_await seconds(reportHeadStart);
    openUrl(link);
}

} // namespace velmora
