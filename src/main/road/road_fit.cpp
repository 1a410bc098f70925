// Where the road comes to rest on a screen of any shape.
#include "main/road/level_road.h"

namespace velmora {
namespace {

/// In the screen's own units, y down.
QRectF placeOn(const Node& screen, const Node& node)
{
    return node.mapRectToItem(&screen, node.boundingRect());
}

} // namespace

void keepLevelNamesInSight(Node& screen)
{
    constexpr qreal clearance = 24;
    constexpr qreal skyToSpare = 48;
    screen.layoutNow();
    const qreal footTop = placeOn(screen, screen.child("RoadFoot")).top() - clearance;
    Node& road = screen.child("LevelRoad");
    const qreal leg = road.property("legHeight").toReal();

    // The names stand a leg apart, so at most one lies across the top of the foot. It goes up above it when the sky
    // over the first city can spare the room; else the road goes down until the city before it stands whole just
    // above the foot, and of this one only the top shows.
    qreal lead = 0;
    for (const Node* name : screen.child("LevelScrollView").findAll("LevelName")) {
        const QRectF pill = placeOn(screen, *name->parentNode());
        if (!name->parentNode()->isVisible() || pill.bottom() <= footTop || pill.top() >= footTop)
            continue;
        const qreal up = pill.bottom() - footTop;
        lead = up <= skyToSpare ? -up : leg - up;
    }
    road.setProperty("lead", lead);
}

} // namespace velmora
