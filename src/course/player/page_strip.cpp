/*
 * Lays pages side by side and moves all of them whenever the centred place changes. A page's place
 * is its slide_number minus one, not its index in m_pages, so a missed quiz goes to the back by
 * taking a new number while its node stays in the list. The place it leaves stays empty, and moves
 * step over it. A strip is built first, then given any extra page, then its closing page.
 */
#include "course/player/page_strip.h"

#include "core/caches.h"
#include "core/voice.h"
#include "course/results/quiz_result_control.h"
#include "engine/templates.h"
#include "widgets/movers.h"

namespace velmora {
namespace {

constexpr qreal pagePitch = 2500;
constexpr double resetDelay = 0.5;

QString templateOf(const Row& record)
{
    // A record with template "2" and slide_template 3 gives "QuizTemplate3View". A template other
    // than "1" or "2" gives an "Unknown" name, which playable drops unless such a template exists.
    const QString family = record.text("template") == "1" ? "Slide" : PageStrip::isQuiz(record) ? "Quiz" : "Unknown";
    return family + "Template" + QString::number(record.number("slide_template")) + "View";
}

int& numberOf(Node& page)
{
    return page.get<slide_info>().slide_number;
}

/// Shows the one mark that says which return this is, "RetryImage" or "RetryImage2": they share a place.
void markReturn(const Node& page, const QString& mark)
{
    for (const QString name : {"RetryImage", "RetryImage2"}) {
        if (Node* found = page.find(name))
            found->setShown(name == mark);
    }
}

} // namespace

bool PageStrip::isQuiz(const Row& record)
{
    return record.text("template") == "2";
}

Rows PageStrip::playable(Rows records)
{
    std::erase_if(records, [](const Row& record) { return !engine::Templates::exists(templateOf(record)); });
    return records;
}

void PageStrip::build(const Rows& records, const PagePlace& place)
{
    clear();
    Server_Data_Collection::Quiz_Result_Cache.clear();
    quiz_result_control::resetCounts();
    for (const Row& record : records)
        append(templateOf(record), place).get<StripPage>().SetDetailData(record);
}

Node& PageStrip::append(const QString& templateName, PagePlace place)
{
    Node& page = instantiate(templateName, node());
    page.setName("Slide" + QString::number(m_size));
    page.setPos(pagePitch * m_size, 0);
    place.this_slide_count = m_size;
    static_cast<PagePlace&>(page.get<StripPage>()) = place;
    // The place counts from 0 and the number from 1: the third page gets this_slide_count 2 and
    // slide_number 3.
    numberOf(page) = ++m_size;
    m_pages.push_back(&page);
    return page;
}

void PageStrip::endWith(Node& closingPage)
{
    m_closingPage = &closingPage;
    closingPage.setPos(pagePitch * m_size, 0);
}

void PageStrip::clear()
{
    for (Node* page : std::exchange(m_pages, {}))
        page->destroy();
    if (Node* closing = std::exchange(m_closingPage, nullptr)) {
        // The closing page belongs to the scene, so it is hidden rather than destroyed.
        closing->get<swipe_move_horizontal>().movestart = false;
        hidePanel(*closing);
    }
    m_size = current_slide = 0;
}

Node* PageStrip::pageAt(int place) const
{
    const auto found = std::ranges::find(m_pages, place + 1, [](Node* page) { return numberOf(*page); });
    return found == m_pages.end() ? nullptr : *found;
}

bool PageStrip::forward()
{
    if (isAtEnd())
        return false;
    // With three pages numbered 1, 2 and 3, requeuing the second makes them 1, 4 and 3. Forward
    // then visits places 2 and 3, and back from place 2 skips the empty place 1 and lands on 0.
    do
        ++current_slide;
    while (!isAtEnd() && !centredPage());
    slide();
    return true;
}

bool PageStrip::back()
{
    int place = current_slide - 1;
    while (place >= 0 && !pageAt(place))
        --place;
    if (place < 0)
        return false;
    // Written only once a page is found, so a failed move back changes nothing.
    current_slide = place;
    slide();
    return true;
}

void PageStrip::slide()
{
    CommonUtility::stopVoices(); // the page that is left falls silent
    const auto send = [this](Node& page, int place) {
        page.get<swipe_move_horizontal>().moveTo({(place - current_slide) * pagePitch, page.posY()});
        for (ScrollView* view : page.all<ScrollView>()) {
            if (view->name() == "ScrollView")
                view->scrollToTop();
        }
    };
    // Targets are relative to the centre: with place 1 centred, the page at place 3 goes to 2 *
    // 2500 = 5000.
    for (Node* page : m_pages)
        send(*page, numberOf(*page) - 1);
    if (m_closingPage)
        send(*m_closingPage, m_size);
}

void PageStrip::requeue(Node& page)
{
    auto& info = page.get<slide_info>();
    // A first miss shows "RetryImage" and sets IsReStudyQuiz. Queued again without a new miss, the
    // page shows "RetryImage2" and the flag clears. After a new miss both tests hold, and the
    // later one puts "RetryImage" back.
    if (info.IsReStudyQuiz)
        markReturn(page, "RetryImage2");
    if (info.IsFirstFail)
        markReturn(page, "RetryImage");
    info.IsReStudyQuiz = std::exchange(info.IsFirstFail, false);
    info.slide_number = ++m_size;
}

void PageStrip::resetLater(Node& page)
{
    page.get<slide_info>().after(resetDelay, [&page] {
        if (auto* quiz = page.tryGet<RestudyPage>())
            quiz->SetQuizRestudyInit();
    });
}

} // namespace velmora
