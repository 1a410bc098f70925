import QtQuick
import Velmora

// The journey: slots 1 to 7 are cities along the road, slots 8 to 11 islands off the coast where it ends.
Node {
    id: road
    readonly property real legHeight: 340
    // The five built-in cities always stand; the road grows only for a sixth and a seventh level.
    readonly property int cities: seventh.filled ? 7 : sixth.filled ? 6 : 5
    /// Sky above the first city. The screen's layout fit sets it so that no level name rests behind the buttons at
    /// the foot of the screen.
    property real lead: 0

    name: "LevelRoad"
    components: ["level_road_control"]
    fill: true

    // Where the road passes the city at this place, counted from 1.
    function roadY(place) { return -430 - (place - 1) * legHeight }

    ScrollView {
        id: scroller
        name: "LevelScrollView"
        posY: -25; width: Viewport.width; height: 1650

        VStack {
            name: "RoadBack"
            width: Viewport.width

            Node {
                width: Viewport.width; height: road.lead + land.height

                Node {
                    id: land
                    pin: Qt.AlignTop; posY: -road.lead; width: parent.width; height: 190 - road.roadY(road.cities)

                    RoadScenery { length: parent.height }
                    RoadLeg { to: second }
                    RoadLeg { to: third }
                    RoadLeg { to: fourth }
                    RoadLeg { to: fifth }
                    RoadLeg { to: sixth }
                    RoadLeg { to: seventh }
                    RoadCity { along: road; place: 1; city: "seoul" }
                    RoadCity { id: second; along: road; place: 2; city: "busan" }
                    RoadCity { id: third; along: road; place: 3; city: "jeju" }
                    RoadCity { id: fourth; along: road; place: 4; city: "gyeongju" }
                    RoadCity { id: fifth; along: road; place: 5; city: "jeonju" }
                    RoadCity { id: sixth; along: road; place: 6 }
                    RoadCity { id: seventh; along: road; place: 7 }
                    RoadGuide { pin: Qt.AlignTop; posX: 150; posY: road.roadY(1) + 226 }
                }
            }
            RoadIslands {}
        }
    }
    VStack {
        posX: 436; posY: scroller.posY + scroller.height / 2 - 160; pivotY: 1; spacing: 24

        RoadButton { name: "btnTodayVelmora"; release: "OnClick_TodayQuiz"; icon: "quiz"; tint: Theme.amber; textId: "Main_Quiz" }
        RoadButton {
            name: "btnDailyVelmora"; release: "onClick_btnEveryStudy"; icon: "today"; tint: Theme.violet; textId: "Main_Daily"
            NewDot { name: "NewDailyVelmora"; posX: 46; posY: 72 }
        }
    }
}
