#include "widgets/screen_fit.h"

#include "core/app_const.h"

namespace velmora {

void fitToScreen(Node& root, std::initializer_list<ScreenFit> table)
{
    for (Node* node : root.all<Node>()) {
        for (const ScreenFit& fit : table) {
            if (node == &root || !fit.names.contains(node->name()))
                continue;
            node->moveBy(0, fit.up * AppConst::newPlusPosition);
            // Setting a side, even to what it was, would stop it following its content.
            if (fit.taller != 0)
                node->setHeight(node->height() + fit.taller * AppConst::newPlusPosition);
            if (fit.wider != 0)
                node->setWidth(node->width() + fit.wider * AppConst::newExtendPosition);
        }
    }
}

} // namespace velmora
