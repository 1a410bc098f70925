#pragma once

#include "slides/voice/voice_practice_page.h"

namespace velmora {

/// The list "BookmarkListView" of "11_bookmark": the words that the learner has saved, one level at a time.
class bookmark_data_load : public Controller, public SceneBackRule {
public:
    /// Asks again for the words of the level that shows.
    void reload() { GeBookmarkDataServer(RequestLevelSeq); }
    bool hasWord(size_t position) const { return position < Server_Bookmark_Dictionay_Cache.size(); }
    /// Opens the word at this position in the scene's voice-practice page.
    void onClick_btnSlideDetail(Node& pressed, size_t position);
    static void OnClick_BookMark_Close();
    /// Brings a word's row up to date after a pass or a skip on that page.
    void setResult(const QString& slide_detail_seq, int result);

    /// The position of the word that was opened last.
    size_t currrent_slide_order = 0;

private:
    void onCreate() override;
    void onStart() override;
    void onBackWithNothingOpen() override { leave(); }

    void GetLevelDataRetreive(const Rows& levels);
    void OnChanged_LevelDropdown();
    void GeBookmarkDataServer(int level_seq);
    /// Draws one row for each of the level's words.
    void GetMovieDataRetreive();
    void fillRow(Node& row, size_t position);
    void btnSlideDetail_Action(const QString& slide_detail_seq, size_t position);
    void SetSlideDetailView(const Row& record) const;
    void onClick_btnBack(Node& button);
    static void leave();

    Rows Server_Bookmark_Dictionay_Cache;
    /// The row drawn for each word, in the same order.
    std::vector<NodeRef> m_wordRows;
    int RequestLevelSeq = 0;
};

/// The voice-practice page "SlideTemplate2View_Bookmark", which is filled again for each word that is opened.
class MyWordPage : public slide_template2_play, public ClosesItself {
public:
    void SetDetailData(const Row& record) override;

private:
    void onStart() override { fitPage(); }
    WordLook savedLook() const override { return WordLook::Removable; }
    void wordRemoved() override;
    void announce(const QString& slide, int result) override;
    void onClick_btnClose(Node& button) override { onClick_btnBackBookMark(button); }
    void onClick_btnBackBookMark(Node& button);
    void closeItself() override { bookmark_data_load::OnClick_BookMark_Close(); }
    static void Click_Next_Slide(Node& button);
};

} // namespace velmora
