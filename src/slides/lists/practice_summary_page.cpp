/*
 * Draws a step's practice sentences with their results, the teacher's voice and the learner's
 * recording. The header and the rows arrive through separate calls, and the slide's record is not
 * used.
 */
#include "slides/lists/practice_summary_page.h"

#include "slides/lists/sentence_rows.h"
#include "slides/voice/recording.h"

namespace velmora {

void slide_template2_total_voice::SetHeaderData(const QString& stepNumber, const QString& pageNumber)
{
    // Step "2" and page "5" give the heading "2-5".
    fillFrame(stepNumber + '-' + pageNumber, tr("067"));
    node("LeftButton").setShown(false);
    node("RightButton").setShown(false);
    fitPage();
}

void slide_template2_total_voice::GetVoiceDataRetreive(const Rows& voiceSlides)
{
    auto& speaker = node().get<RowSpeaker>();
    // Clearing first lets the page be filled again without doubling its rows.
    node("Rows").destroyChildren();
    for (const Row& slide : voiceSlides) {
        Node& row = instantiate("PracticeSummaryRow", node("Rows"));
        showSentence(row, {slide.text("slide_text1"), slide.text("pronounce1"), slide.text("slide_text3")});
        const bool complete = slide.flag("IsCompleteSlide");
        row.child("CompleteImageIcon").setShown(complete);
        // A skipped slide is complete too, so it shows both icons; a complete slide with another
        // result shows the first alone.
        row.child("SkipImageIcon").setShown(complete && slide.number("IsVoiceSuccessSlide") == skippedResult);
        speaker.offer(row.child("btnVoice"), slide.text("voice_name1"));
        speaker.offerRecording(row.child("btnMyVoice"), slide.text("slide_detail_seq"));
    }
}

} // namespace velmora
