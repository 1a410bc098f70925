import QtQuick
import Velmora

// A scene behind the sign-in: it also reports study time and holds the banner ad.
Scene {
    Node { name: "AdMobControl"; components: ["BannerViewControl"] }
    Node { name: "SelfCheckControl"; components: ["self_check_control"] }
}
