import QtQuick
import Velmora

AdFullScreen {
    name: "AdRewarded"
    titleId: "TestAd_RewardTitle"; title: "Test reward video"
    noteId: "TestAd_RewardNote"; note: "Keep this ad open for 3 seconds to earn the reward."
    picture: "coin"
}
