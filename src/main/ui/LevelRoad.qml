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

    component City: LevelSlot {
        required property int place
        name: "LevelInfoItem" + place
        active: place <= road.cities
        pin: Qt.AlignTop; posX: place % 2 ? -250 : 250; posY: road.roadY(place) + 310
    }
    // The bend that leads to a city. Its dashes are amber while that city is open.
    component Leg: Node {
        required property City to
        active: to.active
        pin: Qt.AlignTop; posY: road.roadY(to.place - 1) + 60; width: 880; height: road.legHeight + 120
        transform: Scale { origin.x: 440; xScale: to.place % 2 ? -1 : 1 }

        Picture { source: "road/bend"; pin: Qt.AlignRight; width: 700; height: 460 }
        Picture { source: "road/dashes"; pin: Qt.AlignRight; width: 700; height: 460; color: to.locked ? "#E8D3A2" : Theme.amber }
    }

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
                    Leg { to: second }
                    Leg { to: third }
                    Leg { to: fourth }
                    Leg { to: fifth }
                    Leg { to: sixth }
                    Leg { to: seventh }
                    City { place: 1; city: "seoul" }
                    City { id: second; place: 2; city: "busan" }
                    City { id: third; place: 3; city: "jeju" }
                    City { id: fourth; place: 4; city: "gyeongju" }
                    City { id: fifth; place: 5; city: "jeonju" }
                    City { id: sixth; place: 6 }
                    City { id: seventh; place: 7 }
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
