#pragma once

#include "slides/voice/voice_practice_page.h"

namespace velmora {

/// The list "BookmarkListView" of "11_bookmark": the words that the learner has saved, one level at a time.
class bookmark_data_load : public Controller {
public:
    /// Asks again for the words of the level that shows.
    void reload() { GeBookmarkDataServer(RequestLevelSeq); }
    bool hasWord(size_t position) const { return position < m_words.size(); }
    /// Opens the word at this position in the scene's voice-practice page.
    void onClick_btnSlideDetail(Node& pressed, size_t position);
    static void OnClick_BookMark_Close();

private:
    void onCreate() override;
    void onStart() override;
    void onBackKey() override { leave(); }

    void GetLevelDataRetreive(const Rows& levels);
    void OnChanged_LevelDropdown();
    void GeBookmarkDataServer(int level_seq);
    void GetMovieDataRetreive();
    void addWord(size_t position);
    void SetSlideDetailView(const Row& record, size_t position) const;
    void onClick_btnBack(Node& button);
    static void leave();

    Rows m_words;
    int RequestLevelSeq = 0;
};

/// The voice-practice page "SlideTemplate2View_Bookmark", which is filled again for each word that is opened.
class MyWordPage : public slide_template2_play {
public:
    void showWord(const Row& record, size_t position);

private:
    void onStart() override { fitPage(); }
    WordLook savedLook() const override { return WordLook::Removable; }
    void wordRemoved() override;
    void onClick_btnClose(Node& button) override;
};

} // namespace velmora
