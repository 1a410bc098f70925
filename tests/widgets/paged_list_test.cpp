#include "widgets/bench.h"
#include "widgets/paged_list.h"

#include <QElapsedTimer>

namespace velmora::test {
namespace {

using PagedLists = Bench;

/// What owns the steps of a list.
struct ListOwner : Component {};

Rows numbered(int first, int count)
{
    Rows rows;
    for (int id = first; id < first + count; ++id)
        rows.push_back(Row{{"id", QString::number(id)}});
    return rows;
}

PagedList::Setup setup(Component* later)
{
    return {.container = sceneNode("ListRows"),
            .rowTemplate = "BenchRow",
            .rowsPerPage = 10,
            .idField = "id",
            .fill = [](Node& row, const Row& record) { row.child("Title").setText(record.text("id")); },
            .later = later};
}

/// The titles of the rows made, in order, and "More" for the button.
QStringList made()
{
    QStringList titles;
    for (Node* row : sceneNode("ListRows").childNodes())
        titles << (row->name() == "btnMore" ? "More" : row->child("Title").text());
    return titles;
}

QStringList numbers(int first, int last)
{
    QStringList all;
    for (int id = first; id <= last; ++id)
        all << QString::number(id);
    return all;
}

/// Nothing but rows shows in the view until the last of them is made.
bool rowsFillView(qsizetype recordCount)
{
    auto& view = sceneNode("ListView").get<ScrollView>();
    view.layoutNow();
    const std::vector<Node*> rows = sceneNode("ListRows").childNodes();
    const Node& last = *rows[rows.size() - 2];
    return std::ssize(rows) - 1 == recordCount || last.mapToItem(&view, {0, last.height()}).y() >= view.height();
}

/// Scrolls the list down by so many units, or as far as it goes.
void scrollDown(qreal units)
{
    auto& view = sceneNode("ListView").get<ScrollView>();
    view.layoutNow();
    const qreal content = view.height() / view.shownShare(), range = content - view.height();
    if (range > 0)
        view.setNormalizedPosition({0, 1 - std::min(range, view.passedShare() * content + units) / range});
}

TEST_F(PagedLists, MakeTheRowsOutOfSightFrameByFrameAndAllOfThemOnTheFirstMove)
{
    PagedList list(setup(&sceneNode("ListView").ensure<ListOwner>()));
    list.addPage(0, numbered(1, 10));
    EXPECT_EQ(made(), numbers(1, 3) << "More") << "the rows in sight, and the edge of the next one";
    EXPECT_EQ(list.rows().size(), 10);
    driver().frame();
    EXPECT_EQ(made(), numbers(1, 4) << "More");

    // Scrolling goes as far as it would with every row made.
    scrollDown(100);
    EXPECT_EQ(made(), numbers(1, 10) << "More");
    scrollDown(5000);
    EXPECT_EQ(sceneNode("ListView").get<ScrollView>().normalizedPosition().y(), 0);
    EXPECT_TRUE(rowsFillView(10));

    list.addPage(1, numbered(11, 10));
    EXPECT_LT(made().size(), 21);
    ASSERT_NE(list.rowNode("19"), nullptr) << "a row still to come is made when it is asked for";
    EXPECT_EQ(made(), numbers(1, 19) << "More");
    driver().frame();
    EXPECT_EQ(made(), numbers(1, 20) << "More");
    EXPECT_EQ(list.rowNode("99"), nullptr);

    list.redraw();
    EXPECT_TRUE(rowsFillView(20)) << "a redraw keeps the rows where the view is";
    driver().wait(0.5);
    EXPECT_EQ(made(), numbers(1, 20) << "More");
}

TEST_F(PagedLists, WithoutAnOwnerForTheStepMakeEveryRowAtOnce)
{
    PagedList list(setup(nullptr));
    list.addPage(0, numbered(1, 10));
    EXPECT_EQ(made(), numbers(1, 10) << "More");
}

// A page of 20,000 rows held the main thread for 90 s, each row's id compared with every row kept.
TEST_F(PagedLists, TakeNoMoreThanAPageHoldsAndShowEachIdOnce)
{
    PagedList list(setup(&sceneNode("ListView").ensure<ListOwner>()));
    QElapsedTimer clock;
    clock.start();
    list.addPage(0, numbered(1, 20'000));
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(list.rows().size(), 10);
    EXPECT_TRUE(list.moreButton().isShown());

    Rows overlapping = numbered(6, 7);
    overlapping.insert(overlapping.end(), 3, Row{{"id", "12"}});
    list.addPage(1, overlapping);
    EXPECT_EQ(list.rows().size(), 12) << "rows 6 to 10 were there already, and 12 comes once";
    EXPECT_EQ((*list.find("12"))->text("id"), "12");
    EXPECT_FALSE(list.find("13"));
}

} // namespace
} // namespace velmora::test
