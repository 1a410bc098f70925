import QtQuick
import Velmora

// One picture of the three-character chooser.
Picture { tag: "ActiveSlide"; components: ["Collider"]; width: 280; height: 280 }
