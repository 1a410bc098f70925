#pragma once

#include "core/server.h"
#include "widgets/controller.h"
#include "widgets/paged_list.h"

#include <optional>

namespace velmora {

/// What tells posts, replies and questions apart.
struct EntryKind {
    QString container;
    QString rowTemplate;
    QString idField;
    QString textField, textNode;
    QString dateField, dateNode;
    /// Added to the height that the text asks for.
    qreal textMargin = 0;
    QString voteTitleId;
};

/// One way to vote on an entry, offered once per device.
struct Vote {
    enum Opinion { Good, Bad };

    Opinion opinion;
    QString path;
    /// The module of ClientOperationHistory that remembers it.
    QString history;
};

bool isOwnEntry(const Row& entry);
bool isOperatorsEntry(const Row& entry);
/// A server's date as the rows show it.
QString shownDate(const QString& serverDate);

/// A paged list of what learners wrote, each entry with its author, its text and its votes.
class EntryList : public Controller {
public:
    void OnClick_More();

protected:
    /// A list that fills a scroll view of its own makes its rows out of sight after the first frame.
    explicit EntryList(EntryKind kind, bool fillsView = false) : m_kind(std::move(kind)), m_fillsView(fillsView) {}

    void onCreate() override;

    /// Sends the request for a page. `onAnswer` must get every answer that leaves the scene standing.
    virtual void fetch(int page, OnAnswer onAnswer) = 0;
    /// Fills in what only this kind of row has.
    virtual void fillRow(Node& row, const Row& entry) = 0;
    /// The rows were drawn; `fetchedPage` is empty when they came from the cache.
    virtual void listDrawn(std::optional<int> fetchedPage) = 0;
    virtual void pageRefused(int /*page*/) {}

    /// Only the latest request counts: the answer to an earlier one may belong to another tab.
    void requestPage(int page);
    void redraw();
    PagedList& list() { return *m_list; }

    /// Shows a row's button and gives it its action, or hides it.
    void offer(Node& button, bool offered, std::function<void()> action);
    /// The same for "btnGood" or "btnBad". Nobody votes on their own entry, or against the operator.
    void offerVote(Node& row, const Row& entry, const Vote& vote, bool offered = true);

private:
    void fillCommon(Node& row, const Row& entry);
    /// After the learner has changed their nickname or badge in a panel above the list.
    void renameOwnEntries();
    void setMoreBusy(bool busy);
    void sendVote(const QString& id, const Vote& vote);
    /// Remembers the vote and shows it; `isNew` is false for one that the server had counted before.
    void countVote(const QString& id, const Vote& vote, bool isNew);

    EntryKind m_kind;
    bool m_fillsView;
    std::optional<PagedList> m_list;
    int m_latestRequest = 0;
};

} // namespace velmora
