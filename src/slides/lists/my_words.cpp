/*
 * Lists the words the learner has saved, one level at a time, and opens each in a voice-practice
 * page within the same scene. Control runs from the levels to the dropdown, then to a server
 * request whose rows are kept in Server_Bookmark_Dictionay_Cache and drawn. The drawn rows are
 * kept in the same order, so one position addresses a word in both. The page reaches back through
 * wordList() for its number, its next button, its results and a removal, so the list must stay in
 * the scene while the page is open.
 */
#include "slides/lists/my_words.h"

#include "core/stored_values.h"
#include "core/voice.h"
#include "course/level_chooser.h"
#include "course/level_list.h"
#include "slides/lists/sentence_rows.h"

namespace velmora {
namespace {

const QString wordPage = "SlideTemplate2View_Bookmark";

bookmark_data_load& wordList()
{
    return sceneNode("BookmarkListView").get<bookmark_data_load>();
}

// A pass counts from either source, the row's own result or an entry for the slide in
// completedSlides. The icon stays hidden until the word is complete. A skipped word, with result 3
// and no such entry, therefore shows the fail picture.
void showResult(Node& icon, const Row& word)
{
    using namespace ClientOperationHistory;
    const bool passed = word.number("IsVoiceSuccessSlide") == passedResult ||
                        IsOperation(completedSlides, word.text("slide_detail_seq"));
    icon.setShown(word.flag("IsCompleteSlide"));
    icon.setPicture(passed ? "Character/voice_success" : "Character/voice_fail");
}

} // namespace

void bookmark_data_load::onCreate()
{
    EXPOSE(onClick_btnBack);
    EXPOSE(OnChanged_LevelDropdown);
    SetDragThreshold();
}

void bookmark_data_load::onStart()
{
    if (restartIfIdle())
        return;
    fitToScreen(node(), {{.names = {"HeaderbackImage", "LevelDropdown"}, .up = 1},
                         {.names = {"ScrollView"}, .up = 1, .taller = 2}});
    MainSound::MainSound_Pause();
    loadLevels(
        *this, [this](const Rows& levels) { GetLevelDataRetreive(levels); }, [] {});
}

void bookmark_data_load::GetLevelDataRetreive(const Rows& levels)
{
    Rows open = levels;
    std::erase_if(open, [](const Row& level) { return !level.flag("level_open_yn"); });
    node("LevelDropdown").ensure<LevelChooser>().offer(open);
    // Requests the first list through the same path as a later choice in the dropdown.
    OnChanged_LevelDropdown();
}

void bookmark_data_load::OnChanged_LevelDropdown()
{
    GeBookmarkDataServer(node("LevelDropdown").ensure<LevelChooser>().level());
}

void bookmark_data_load::GeBookmarkDataServer(int level_seq)
{
    // Remembers the newest request. After a quick change from level 2 to level 3 this holds 3, so
    // the late answer for level 2 fails the comparison below and is dropped.
    RequestLevelSeq = level_seq;
    const Body body = Body().user().number("level_seq", level_seq).signedIn();
    loadList(*this, "/myword/get/list", body, [this, level_seq](const Answer& answer) {
        if (level_seq != RequestLevelSeq)
            return; // overtaken by the choice of another level
        Server_Bookmark_Dictionay_Cache = answer.rows();
        GetMovieDataRetreive();
    });
}

void bookmark_data_load::GetMovieDataRetreive()
{
    // The old rows go first, because their buttons hold positions in the previous list. The nodes
    // and m_wordRows are then rebuilt together, which keeps position n the same word in both.
    node("Rows").destroyChildren();
    node("ScrollView").get<ScrollView>().scrollToTop();
    m_wordRows.clear();
    for (size_t position = 0; position < Server_Bookmark_Dictionay_Cache.size(); ++position) {
        Node& row = instantiate("MyWordRow", node("Rows"));
        m_wordRows.emplace_back(&row);
        fillRow(row, position);
    }
    // The notice is moved instead of hidden: it is parked when there is at least one word and sits
    // at x 0 when the list is empty.
    node("NodataFound2").setPosX(hasWord(0) ? Theme::parked : 0);
}

// Serves the first drawing and also setResult's update of a row already on screen, so it sets each
// part from the cached word and creates no nodes.
void bookmark_data_load::fillRow(Node& row, size_t position)
{
    const Row& word = Server_Bookmark_Dictionay_Cache[position];
    showSentence(row, {word.text("slide_hangul1"), word.text("slide_pronounce1"), word.text("slide_kana")},
                 centredMeaningLine);
    showResult(row.child("CompleteImageIcon"), word);

    auto& speaker = node().get<RowSpeaker>();
    speaker.offer(row.child("btnVoice"), word.text("voice_name1"));
    speaker.offerRecording(row.child("btnMyVoice"), word.text("slide_detail_seq"));
    row.child("btnDetail").onRelease([this, &row, position](Node&) { onClick_btnSlideDetail(row, position); });
}

// Changes the cached words in place, without asking the server again. The loop does not stop at
// the first match, so a slide listed twice is updated in both rows.
void bookmark_data_load::setResult(const QString& slide_detail_seq, int result)
{
    for (size_t position = 0; position < Server_Bookmark_Dictionay_Cache.size(); ++position) {
        Row& word = Server_Bookmark_Dictionay_Cache[position];
        if (word.text("slide_detail_seq") != slide_detail_seq)
            continue;
        // A skip completes the word as well as a pass does; the result alone tells them apart.
        word.set("IsCompleteSlide", "1").set("IsVoiceSuccessSlide", result);
        if (Node* row = m_wordRows.at(position).get())
            fillRow(*row, position);
    }
}

void bookmark_data_load::onClick_btnSlideDetail(Node& pressed, size_t position)
{
    // The page's next button passes the current position plus one, and a reload may have shortened
    // the list, so the position is checked here for all callers.
    if (!hasWord(position))
        return;
    // The id is copied before the press runs its course, so the request names the tapped word even
    // if the list is replaced meanwhile.
    const QString slide = Server_Bookmark_Dictionay_Cache[position].text("slide_detail_seq");
    pressThen(pressed, [this, slide, position] { btnSlideDetail_Action(slide, position); });
}

void bookmark_data_load::btnSlideDetail_Action(const QString& slide_detail_seq, size_t position)
{
    const Body body = Body().user().text("slide_detail_seq", slide_detail_seq).signedIn();
    requestInBackground(*this, "/slide/get/info", body, [this, position](const Answer& answer) {
        if (answer.rows().empty())
            return;
        currrent_slide_order = position; // only now: after a failure the page still shows the word before
        SetSlideDetailView(answer.rows().back());
    });
}

void bookmark_data_load::SetSlideDetailView(const Row& record) const
{
    MainSound::MainSound_Pause();
    showPanel(wordPage);
    auto& page = sceneNode(wordPage).get<MyWordPage>();
    // These ids are set before the record is shown. The page needs step_seq later, to mark the
    // right cached step as stale when the word is removed.
    page.level_seq = QString::number(RequestLevelSeq);
    page.stage_seq = record.text("stage_seq");
    page.step_seq = record.text("step_seq");
    page.SetDetailData(record);
}

// Static, so that the page can hand it over as a plain callback. Voices stop before the music
// resumes, which keeps the two from overlapping.
void bookmark_data_load::OnClick_BookMark_Close()
{
    CommonUtility::stopVoices();
    hidePanel(wordPage);
    MainSound::MainSound_Play();
}

void bookmark_data_load::onClick_btnBack(Node& button)
{
    pressThen(button, [] {
        MainSound::MainSound_Play();
        leave();
    });
}

void bookmark_data_load::leave()
{
    // The origin is read before it is cleared. Any origin other than "my_page" leads to "5_main".
    loadScene(CommonUtility::GetEnterOrigin() == "my_page" ? "4_mypage" : "5_main");
    CommonUtility::SetEnterOrigin("");
}

// Relies on the list having stored the opened position first. Positions count from 0: position 4
// is titled "NO.5", and the next button shows only if position 5 exists.
void MyWordPage::SetDetailData(const Row& record)
{
    const size_t position = wordList().currrent_slide_order;
    fillFrame("NO." + QString::number(position + 1), record.text("slide_title"));
    fill(record);
    node("btnNextSlide").setShown(wordList().hasWord(position + 1));
    node("btnNextSlide").onRelease(Click_Next_Slide);
}

void MyWordPage::Click_Next_Slide(Node& button)
{
    // The position is not advanced here; the list does that once the next word's answer has
    // arrived.
    wordList().onClick_btnSlideDetail(button, wordList().currrent_slide_order + 1);
}

void MyWordPage::announce(const QString& slide, int result)
{
    wordList().setResult(slide, result);
}

// Replaces the base behaviour of turning the button back to "not saved": here the word leaves the
// list, so the list is fetched again and the page closes.
void MyWordPage::wordRemoved()
{
    wordList().reload();
    bookmark_data_load::OnClick_BookMark_Close();
}

void MyWordPage::onClick_btnBackBookMark(Node& button)
{
    pressThen(button, bookmark_data_load::OnClick_BookMark_Close);
}

} // namespace velmora
