#include "widgets/paged_list.h"

#include <algorithm>

namespace velmora {

PagedList::PagedList(Setup setup) : m_setup(std::move(setup)), m_more(m_setup.container.child("btnMore"))
{
    m_more.setShown(false);
}

std::optional<PagedList::RecordHandle> PagedList::find(const QString& id) const
{
    const auto found =
        std::ranges::find(m_rows, id, [this](const Row& record) { return record.text(m_setup.idField); });
    if (found == m_rows.end())
        return std::nullopt;
    return RecordHandle(*found);
}

Node* PagedList::rowNode(const QString& id) const
{
    return m_rowNodes.value(id).get();
}

void PagedList::addPage(int page, const Rows& rows)
{
    if (page == 0) {
        m_rows.clear();
        removeRowNodes();
    } else if (page != m_nextPage) {
        return;
    }
    const auto idOf = [this](const Row& record) { return record.text(m_setup.idField); };
    for (const Row& record : rows) {
        if (const QString id = idOf(record); id.isEmpty() || std::ranges::find(m_rows, id, idOf) == m_rows.end())
            append(m_rows.emplace_back(record));
    }
    m_nextPage = page + 1;
    m_more.setShown(std::ssize(rows) >= m_setup.rowsPerPage);
}

void PagedList::redraw()
{
    removeRowNodes();
    for (const Row& record : m_rows)
        append(record);
}

void PagedList::removeRowNodes()
{
    for (Node* child : m_setup.container.childNodes()) {
        if (child != &m_more)
            child->destroy();
    }
    m_rowNodes.clear();
}

void PagedList::append(const Row& record)
{
    Node& row = instantiate(m_setup.rowTemplate, m_setup.container);
    m_rowNodes.insert(record.text(m_setup.idField), row);
    m_setup.fill(row, record);
    m_more.toFront();
}

} // namespace velmora
