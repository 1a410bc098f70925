/*
 * Fills a lesson page with a description, a picture and a list of phrases. The phrases come from a
 * second request, made by a component on the same node with the slide's id. Each phrase becomes a
 * row whose height follows the length of its text.
 */
#include "slides/lists/phrase_page.h"

#include "core/server.h"
#include "slides/lists/sentence_rows.h"

namespace velmora {
namespace {

constexpr int longPhrase = 16;
constexpr qreal templateLine = 90, shortLine = 130, longLine = 180;

} // namespace

void slide_template7_play::fill(const Row& record)
{
    showDescription("SlideDesc1", record.text("slide_desc1"));
    showPicture("SlideImage1", record.text("slide_image1"));
    node().get<slide_template7_voice>().GetVoiceData_List(record.text("slide_detail_seq"));
}

void slide_template7_voice::GetVoiceData_List(const QString& slide_detail_seq)
{
    const Body body = Body().user().text("slide_detail_seq", slide_detail_seq).signedIn();
    // The list is what the learner opened the page for, so a failure is told; the page still leads on.
    request(*this, "/slide7/get/voice", body, [this](const Answer& answer) {
        if (!answer.ok())
            return showFailure();
        GetVoiceDataRetreive(answer.rows());
    });
}

void slide_template7_voice::GetVoiceDataRetreive(const Rows& phrases)
{
    for (const Row& phrase : phrases)
        addPhrase(phrase);
}

void slide_template7_voice::addPhrase(const Row& phrase)
{
    Node& row = instantiate("PhraseListRow", node("Rows"));
    const QString hangul = phrase.text("voice_hangul");
    showSentence(row, {hangul, phrase.text("voice_kana"), phrase.text("voice_japanese")});

    // Length stands in for a measured line break. A text of 15 characters, spaces included, gets
    // 130; one of 16 gets 180.
    const qreal line = hangul.size() < longPhrase ? shortLine : longLine;
    row.child("voice_hangul").setHeight(line);
    // The row already contains a line of 90, so only the difference is added: 40 for a short
    // phrase, 90 for a long one.
    row.setHeight(row.height() + line - templateLine);

    auto& speaker = node().get<RowSpeaker>();
    speaker.offer(row.child("btnVoice"), phrase.text("voice_name"));
    // Both buttons use the same voice name and differ in speed alone, so a phrase without a name
    // hides both.
    speaker.offer(row.child("btnVoiceSlow"), phrase.text("voice_name"), "Slow");
}

} // namespace velmora
