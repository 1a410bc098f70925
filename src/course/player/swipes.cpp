/*
 * Turns finger movement into page turns of the step player. The polled swipe and a page's own drag
 * both end in turnPage, which remembers the last gesture number, so that one touch seen by both
 * moves a single page.
 */
#include "course/player/swipes.h"

#include "course/player/slide_load_control.h"
#include "engine/input.h"

namespace velmora {

void slide_slide_effect::onUpdate(double /*frameTime*/)
{
    const auto& player = node().get<slide_load_control>();
    if (player.IsSwipeEnable && player.IsSlideActiveMode && isPanelOpen(node()))
        turnPage(m_swipes.poll());
}

void slide_slide_effect::turnPage(Swipe swipe)
{
    const int gesture = engine::input().gesture();
    // Without a swipe the exchange is skipped, so an idle poll does not use up the gesture.
    if (swipe == Swipe::None || std::exchange(m_lastGesture, gesture) == gesture)
        return;
    auto& player = node().get<slide_load_control>();
    if (swipe == Swipe::Next)
        player.Next_Slide_Move();
    else
        player.Prev_Slide_Move();
}

void slide_scrollview_move::OnEndDrag(const engine::Drag& drag)
{
    constexpr qreal threshold = 100;
    const QPointF travel = drag.to - drag.from;
    const slide_load_control* player = stepPlayer();
    // A drag of 120 across and 30 down turns the page; 120 across and 110 down does not.
    if (player && std::abs(travel.y()) <= threshold && std::abs(travel.x()) > threshold)
        player->node().get<slide_slide_effect>().turnPage(travel.x() > 0 ? Swipe::Previous : Swipe::Next);
}

} // namespace velmora
