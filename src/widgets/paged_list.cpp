#include "widgets/paged_list.h"

#include <QQuickWindow>

#include <algorithm>
#include <limits>

namespace velmora {
namespace {

/// How far below the view's edge the rows in sight are made: a frame of the fastest scrolling. A row draws nothing
/// above its top.
constexpr qreal beyondView = 150;
constexpr qreal everything = std::numeric_limits<qreal>::infinity();

/// Tells of every touch on the window while it lives.
class TouchWatch : public QObject {
public:
    TouchWatch(QObject& parent, std::function<void()> touched) : QObject(&parent), m_touched(std::move(touched))
    {
        engine::Engine::instance().window().installEventFilter(this);
    }

    bool eventFilter(QObject* /*window*/, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)
            m_touched();
        return false;
    }

private:
    std::function<void()> m_touched;
};

ScrollView* scrollViewAround(const Node& node)
{
    for (Node* above = node.parentNode(); above; above = above->parentNode()) {
        if (auto* view = qobject_cast<ScrollView*>(above))
            return view;
    }
    return nullptr;
}

} // namespace

PagedList::PagedList(Setup setup)
    : m_setup(std::move(setup)), m_more(m_setup.container.child("btnMore")),
      m_view(m_setup.later ? scrollViewAround(m_setup.container) : nullptr)
{
    m_more.setShown(false);
    if (m_view) {
        new TouchWatch(m_setup.container, m_setup.later->guard([this] { makeAll(); }));
        QObject::connect(m_view, &ScrollView::scrolled, &m_setup.container,
                         m_setup.later->guard([this] { makeAllOnScroll(); }));
    }
}

std::optional<PagedList::RecordHandle> PagedList::find(const QString& id) const
{
    const auto found = m_positions.constFind(id);
    if (found == m_positions.cend())
        return std::nullopt;
    return RecordHandle(m_rows[*found]);
}

Node* PagedList::rowNode(const QString& id)
{
    if (!m_rowNodes.contains(id) && find(id)) {
        while (!m_rowNodes.contains(id) && m_made < std::ssize(m_rows))
            makeNext();
    }
    return m_rowNodes.value(id).get();
}

void PagedList::addPage(int page, const Rows& rows)
{
    if (page == 0) {
        m_rows.clear();
        m_positions.clear();
        removeRowNodes();
    } else if (page != m_nextPage) {
        return;
    }
    // A page longer than a page would only be the server's mistake, or an attack on the time it takes to draw.
    const auto end = rows.begin() + std::min<std::ptrdiff_t>(std::ssize(rows), std::max(m_setup.rowsPerPage, 0));
    for (auto record = rows.begin(); record != end; ++record) {
        const QString id = record->text(m_setup.idField);
        if (id.isEmpty() || !m_positions.contains(id)) {
            if (!id.isEmpty())
                m_positions.insert(id, std::ssize(m_rows));
            m_rows.push_back(*record);
        }
    }
    m_nextPage = page + 1;
    m_more.setShown(std::ssize(rows) >= m_setup.rowsPerPage);
    makeRows();
}

void PagedList::redraw()
{
    removeRowNodes();
    makeRows();
}

void PagedList::removeRowNodes()
{
    for (Node* child : m_setup.container.childNodes()) {
        if (child != &m_more)
            child->destroy();
    }
    m_rowNodes.clear();
    m_made = 0;
}

// What the view shows now and a whole screen of what is added, since after "More" the new rows begin where the
// button was, in sight.
void PagedList::makeRows()
{
    if (!m_view)
        return makeUntil(everything);
    m_seenBottom = viewBottom();
    makeUntil(std::max(m_seenBottom, madeHeight() + m_view->height()) + beyondView);
    if (m_made < std::ssize(m_rows) && !m_making.isRunning())
        m_making = m_setup.later->start(makeRest());
}

Task PagedList::makeRest()
{
    while (m_made < std::ssize(m_rows)) {
        co_await nextFrame();
        if (m_made < std::ssize(m_rows))
            makeNext();
    }
}

// The rows still to come would stop a drag or a flick short, and make the scroll bar tell of fewer rows, so the
// learner's first touch makes them all; or the first move, as of a mouse wheel. Moves are timed to measure a flick,
// so the work goes before them. The rows are laid out at once, for the scroll view to take them in.
void PagedList::makeAll()
{
    if (m_made == std::ssize(m_rows))
        return;
    makeUntil(everything);
    m_view->layoutNow();
}

void PagedList::makeAllOnScroll()
{
    const qreal bottom = viewBottom();
    if (std::exchange(m_seenBottom, bottom) != bottom)
        makeAll();
}

void PagedList::makeUntil(qreal reach)
{
    while (m_made < std::ssize(m_rows) && (reach == everything || madeHeight() < reach))
        makeNext();
}

void PagedList::makeNext()
{
    const Row& record = m_rows[m_made++];
    Node& row = instantiate(m_setup.rowTemplate, m_setup.container);
    m_rowNodes.insert(record.text(m_setup.idField), row);
    m_setup.fill(row, record);
    m_more.toFront();
}

// From the row heights rather than the stack's layout, which has not run for the rows made in this frame.
qreal PagedList::madeHeight() const
{
    const qreal spacing = m_setup.container.property("spacing").toReal();
    qreal height = m_setup.container.property("paddingTop").toReal();
    for (const Node* child : m_setup.container.childNodes()) {
        if (child != &m_more)
            height += child->height() + spacing;
    }
    return height;
}

/// How far below the container's top the view ends.
qreal PagedList::viewBottom() const
{
    return m_view->height() - m_setup.container.mapToItem(m_view, QPointF()).y();
}

} // namespace velmora
