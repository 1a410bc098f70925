/*
 * Turns swipes into page numbers and sets each view's target by its distance from the current one,
 * so the whole row shifts together.
 */
#include "mypage/characters/profile_slide_effect.h"

#include "widgets/movers.h"
#include "widgets/page_dots.h"
#include "widgets/panels.h"

namespace velmora {
namespace {

constexpr qreal viewPitch = 900, viewY = -250;

} // namespace

void profile_slide_effect::rewind()
{
    glideTo(1);
    // glideTo has set the targets; placing the views on them skips the glide.
    for (Node* view : views())
        view->setPos(view->get<swipe_move_horizontal>().targetPosition);
}

void profile_slide_effect::onUpdate(double /*frameTime*/)
{
    if (!profile_slide_effect_start || !isPanelOpen(node()))
        return;
    if (const Swipe swipe = m_swipes.poll(); swipe == Swipe::Next)
        Next_Move_Profie();
    else if (swipe == Swipe::Previous)
        Pre_Move_profile();
}

void profile_slide_effect::glideTo(int character)
{
    const std::vector<Node*> all = views();
    const int count = int(all.size());
    if (character < 1 || character > count)
        return;
    current_profile = character;
    // With character 2 current, views 1, 2 and 3 go to x = -900, 0 and 900.
    for (int number = 1; Node * view : all)
        view->get<swipe_move_horizontal>().moveTo({(number++ - current_profile) * viewPitch, viewY});
    node("PageSlider").get<slide_page_control>().SetSlide_Paging(count, current_profile);
}

} // namespace velmora
