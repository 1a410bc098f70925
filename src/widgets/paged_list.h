#pragma once

#include "core/prelude.h"
#include "core/row.h"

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
    };

    explicit PagedList(Setup setup);

    const Rows& rows() const { return m_rows; }
    int nextPage() const { return m_nextPage; }
    Node& moreButton() const { return m_more; }

    /// Page 0 replaces the list and the next page is appended to it. Any other is a stale answer and is dropped.
    void addPage(int page, const Rows& rows);
    /// Draws every row anew, after a change to one of `rows()`.
    void redraw();

private:
    void removeRowNodes();
    void append(const Row& record);

    Setup m_setup;
    Node& m_more;
    Rows m_rows;
    int m_nextPage = 0;
};

} // namespace velmora
