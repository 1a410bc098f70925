/*
 * Picks a random pose for the speaker once at the start, and moves a star a little on every frame.
 */
#include "main/road/decorations.h"

#include <QRandomGenerator>

namespace velmora {

void main_speaker_control::onStart()
{
    constexpr int poses = 3;
    // The upper end of bounded() is exclusive, so this gives 1 to 3.
    const int chosen = QRandomGenerator::global()->bounded(1, poses + 1);
    for (int pose = 1; pose <= poses; ++pose)
        node("Main_Speak" + QString::number(pose)).setShown(pose == chosen);
}

void star_move_effect::onUpdate(double frameTime)
{
    constexpr double swing = 0.07, stepX = 0.2, stepY = 0.8;
    // From 0.5, moveTime loses at least 0.07 a frame and is below zero within eight frames. After
    // that the direction turns at each crossing, and it swings around zero.
    const double direction = moveTime >= 0 ? -1 : 1;
    moveTime += direction * (frameTime + swing);
    node().moveBy(direction * (frameTime + stepX), direction * (frameTime + stepY));
}

} // namespace velmora
