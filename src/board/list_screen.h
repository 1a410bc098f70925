#pragma once

#include "board/editor.h"
#include "board/entry_list.h"

namespace velmora {

/// What the board and the question corner share: one list with two tabs, a bottom menu and an editor.
/// It sits on the scene's "SceneControl".
class ListScreen : public EntryList, public EditedList, public SceneBackRule {
public:
    enum Tab { Everyone, Mine };

    /// Makes the next showing of the list fetch it again.
    void markStale();
    /// Marks the tab and fetches its first page.
    void reloadTab(Tab tab);

protected:
    struct Setup {
        QString listPath;
        QDateTime& fetchTime;
        QString analyticsEvent;
    };

    ListScreen(EntryKind kind, Setup setup) : EntryList(std::move(kind), true), m_setup(std::move(setup)) {}

    void onCreate() override;
    /// Marks the tab and shows its list, from the cache while that is fresh and of the same tab.
    void showTab(Tab tab);
    void leaveFor(Node& button, const QString& scene);

private:
    void onStart() override;
    /// On the learner's own tab, back to everyone's; else to the main screen.
    void onBackWithNothingOpen() override;
    void OnClick_Back(Node& button) { leaveFor(button, "5_main"); }

    /// The learner's own entries, fetched again.
    void entriesChanged() override;
    void editorClosed() override { showTab(Everyone); }

    void fetch(int page, OnAnswer onAnswer) override;
    void listDrawn(std::optional<int> fetchedPage) override;
    void pageRefused(int page) override;

    Setup m_setup;
    Tab m_tab = Everyone;
};

} // namespace velmora
