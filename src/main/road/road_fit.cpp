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
    constexpr qreal clearance = 32; // the banner stands a little higher than the button
    constexpr qreal skyToSpare = 48;
    screen.layoutNow();
    const qreal footTop = placeOn(screen, screen.child("btnContinue")).top() - clearance;
    const qreal tabBarTop = placeOn(screen, *screen.child("BottomMenu").childNodes().front()).top(); // its white bar

    // The names stand far apart, so at most one lies in the way. It goes up above the buttons when the sky over the
    // first city can spare the room, else down behind the tab bar.
    qreal lead = 0;
    for (const Node* name : screen.child("LevelScrollView").findAll("LevelName")) {
        const QRectF pill = placeOn(screen, *name->parentNode());
        if (pill.bottom() <= footTop || pill.top() >= tabBarTop)
            continue;
        const qreal up = pill.bottom() - footTop;
        lead = up <= skyToSpare ? -up : tabBarTop - pill.top();
    }
    screen.child("LevelRoad").setProperty("lead", lead);
}

} // namespace velmora
