#pragma once

#include "core/prelude.h"
#include "core/row.h"

#include <QHash>

#include <optional>

namespace velmora {

/// A list that grows a page at a time. It draws its rows into a stack that also holds the button "btnMore", which
/// stays after the rows and shows for as long as every page came full.
///
/// The owner asks the server for page 0 or for `nextPage()` and hands the rows to `addPage`. A failed request needs
/// no undoing: the same page is next again.
class PagedList {
public:
    struct Setup {
        Node& container;
        QString rowTemplate;
        int rowsPerPage;
        /// A row's id. Pages shift when somebody adds a row, so a later page may repeat one; it is shown once.
        QString idField;
        std::function<void(Node& row, const Row& record)> fill;
        /// Given, and the container being inside a scroll view, the rows that a page or a redraw adds below what the
        /// view shows are made by a step of this component, one a frame, so that the rows in sight are drawn sooner;
        /// the learner's first touch makes all that are left. Without it every row is made at once.
        Component* later = nullptr;
    };

    /// A handle on one of the list's records, for changing it where the list keeps it: what is set through the handle,
    /// the list shows when it next draws the row. Made from a record that the list drew.
    using RecordHandle = RowEdit;

    explicit PagedList(Setup setup);
    Q_DISABLE_COPY_MOVE(PagedList)

    /// Every record of the list, also those whose rows are still to be made.
    const Rows& rows() const { return m_rows; }
    /// The record with that id, or nothing when the list has none.
    std::optional<RecordHandle> find(const QString& id) const;
    /// The row that shows the record with that id, made now if it was still to come; null when the list has none.
    Node* rowNode(const QString& id);
    int nextPage() const { return m_nextPage; }
    Node& moreButton() const { return m_more; }

    /// Page 0 replaces the list and the next page is appended to it. Any other is a stale answer and is dropped. Rows
    /// beyond the length of a page are passed over.
    void addPage(int page, const Rows& rows);
    /// Draws every row anew, after a change to one of `rows()`.
    void redraw();

private:
    void removeRowNodes();
    void makeRows();
    Task makeRest();
    void makeAll();
    void makeAllOnScroll();
    /// Makes rows in order until those made reach this far below the container's top, or none is left.
    void makeUntil(qreal reach);
    void makeNext();
    qreal madeHeight() const;
    qreal viewBottom() const;

    Setup m_setup;
    Node& m_more;
    ScrollView* m_view = nullptr;
    /// Where the view ended below the container's top when the list last looked.
    qreal m_seenBottom = 0;
    Rows m_rows;
    /// Where each record with an id lies in `m_rows`.
    QHash<QString, qsizetype> m_positions;
    /// The first `m_made` of `m_rows` have their rows.
    qsizetype m_made = 0;
    QHash<QString, NodeRef> m_rowNodes;
    Step m_making;
    int m_nextPage = 0;
};

} // namespace velmora
