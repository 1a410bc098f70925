/*
 * Shows the promotion banner to users who are not new and glides it to its resting place. The
 * start puts it at the waiting place and begins the picture download, whose callback sets the flag
 * that onUpdate waits for.
 */
#include "main/header/sub_menu_control.h"

#include "core/app_const.h"
#include "core/pictures.h"
#include "core/stored_values.h"

namespace velmora {
namespace {

constexpr qreal waitingY = -900, restingY = -460;

void onClick_btnBannerImage()
{
    logEvent("promotion_banner_click");
    openUrl(AppConst::BANNER_URL);
}

} // namespace

void sub_menu_control::onStart()
{
    node().setShown(CommonUtility::GetNewUser() != "Y");
    if (node().isShown())
        SetBannerImage();
}

void sub_menu_control::SetBannerImage()
{
    node("BannerImageParent").setShown(!AppConst::BANNER_IMAGE.isEmpty());
    if (AppConst::BANNER_IMAGE.isEmpty())
        return;
    // onUpdate takes the same offset from the target, so with an unchanged offset the glide is 440
    // units long.
    node().setPos(0, waitingY - AppConst::newPlusPosition);

    Node& image = node("BannerImage");
    start(CommonUtility::PhotoImageDownload(AppConst::BANNER_IMAGE, int(image.width()), int(image.height()), image,
                                            false, true, [this] { SetBannerImagePosition(); }));
    if (!AppConst::BANNER_URL.isEmpty())
        onTap(image, onClick_btnBannerImage);
}

void sub_menu_control::onUpdate(double frameTime)
{
    constexpr double speed = 3, closeEnough = 5;
    if (!IsMoveStart)
        return;
    const qreal target = restingY - AppConst::newPlusPosition;
    // Each frame covers a share of the way that is left: 0.02 s gives 6%, so the first step from
    // -900 towards -460 is 26.4 units. The cap of 1 keeps a long frame from overshooting.
    node().setPosY(std::lerp(node().posY(), target, std::min(speed * frameTime, 1.0)));
    IsMoveStart = std::abs(target - node().posY()) >= closeEnough;
}

} // namespace velmora
