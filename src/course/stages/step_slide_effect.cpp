/*
 * Lays the step cards out in a row around the centred one and turns the row at a swipe. Swipes go
 * through centre, which updates current_step before placeOf derives the cards' positions from it.
 */
#include "course/stages/step_slide_effect.h"

#include "course/stages/layouts.h"
#include "widgets/movers.h"
#include "widgets/page_dots.h"
#include "widgets/panels.h"

namespace velmora {

QPointF step_slide_effect::placeOf(int index) const
{
    constexpr qreal cardPitch = 880, cardY = 30;
    // With card 2 centred, card 3 belongs at x = 880 and card 1 at -880.
    return {cardPitch * (index - current_step), cardY};
}

void step_slide_effect::centre(int index)
{
    const std::vector<Node*> cards = node("Cards").childNodes();
    const int count = int(cards.size());
    // A swipe past either end centres the same card again. With no cards the inner maximum keeps
    // the upper bound at 0, as clamp needs bounds in order.
    current_step = std::clamp(index, 0, std::max(count - 1, 0));
    for (int place = 0; place < count; ++place) {
        cards[place]->get<swipe_move_horizontal>().moveTo(placeOf(place));
        cards[place]->get<step_view_layout_resize>().setCentred(place == current_step);
    }
    node("PageSlider").get<slide_page_control>().SetSlide_Paging(count, current_step + 1);
}

void step_slide_effect::onUpdate(double /*frameTime*/)
{
    const Swipe swipe = isPanelOpen(node()) ? m_swipes.poll() : Swipe::None;
    if (swipe == Swipe::Next)
        Next_Move_Step();
    else if (swipe == Swipe::Previous)
        Pre_Move_Step();
}

} // namespace velmora
