import QtQuick
import Velmora

AdFullScreen {
    name: "AdRewarded"
    title: "Test reward video"
    note: "Keep this ad open for 3 seconds to earn the reward."
    picture: "coin"
}
