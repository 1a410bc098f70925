#pragma once

#include "core/prelude.h"

namespace velmora {

/// One line of a screen's layout table. Scenes are drawn for 1080 x 1920; on a taller or wider screen their bars
/// move outwards and their lists grow.
struct ScreenFit {
    QStringList names;
    /// Multiples of the tall-screen offset. A negative `up` moves down.
    double up = 0;
    double taller = 0;
    /// A multiple of the wide-screen offset.
    double wider = 0;
};

/// Applies the table to every node of those names below `root`. Each call adds to the last.
///
///     fitToScreen(node(), {{.names = {"Header"}, .up = 1}, {.names = {"ScrollView"}, .up = 1, .taller = 2}});
void fitToScreen(Node& root, std::initializer_list<ScreenFit> table);

} // namespace velmora
