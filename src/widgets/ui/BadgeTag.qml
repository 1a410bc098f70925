import QtQuick
import Velmora

// The label that a learner with a badge wears; see showBadge.
Tag {
    name: "BadgeImage"; scale: 0
    height: 52; fontSize: Theme.caption; maxTextWidth: 300
    color: Theme.violetTint; ink: Theme.violet
}
