/*
 * Fills the grid with a card for each stage of the answer and opens a stage on a tap. GetData_List
 * asks the server, and the answer clears the old cards, lays out the new ones and sizes the block.
 * A tap leaves the stage in the stored values and loads the study scene.
 */
#include "mypage/page/mycard_setup.h"

#include "core/app_const.h"
#include "core/pictures.h"
#include "core/stored_values.h"
#include "course/cheer/myprofile_setup.h"

namespace velmora {
namespace {

constexpr int columns = 3;
/// As many as the block holds at the height it has in the scene.
constexpr int cardsThatFit = 6;
constexpr QPointF firstCard(150, -230);
constexpr qreal cardPitch = 350, heightPerLine = 400;
constexpr QPointF emptyNotice(0, 180);

void onClick_btnStage_Action(const Row& stage)
{
    // loadScene is given only a name, so the stage is passed through the stored values, set
    // beforehand.
    CommonUtility::SetEnterOrigin("my_card");
    CommonUtility::SetEnterAutoContinue("Y");
    CommonUtility::SetMyCardStageInfo(stage.toJson());
    loadScene("6_study");
}

} // namespace

void mycard_setup::GetData_List()
{
    loadList(*this, "/stage/user/list", Body().user().signedIn(),
             [this](const Answer& answer) { GetMyCardServerCallBack(answer); });
}

void mycard_setup::GetMyCardDataRetreive(const Rows& stages)
{
    const int count = int(stages.size());
    node("Cards").destroyChildren();
    for (int position = 0; position < count; ++position)
        addCard(stages[position], position);

    // 7 cards give 7 / 3 + 1 = 3 lines, a height of 1200; up to 6 cards the height is not touched.
    if (const int lines = count / columns + 1; count > cardsThatFit)
        node().setHeight(lines * heightPerLine);
    if (stages.empty())
        node("NodataFound1").setPos(emptyNotice);
    hidePanel(node("CardLoading"));
    sceneNode("Body/ScrollView").get<ScrollView>().scrollToTop();
    sceneNode("MyProfileBlock").get<myprofile_setup>().myprofile_stage_setup(AppConst::STAGE_COMPLETE_COUNT.toInt());
}

void mycard_setup::addCard(const Row& stage, int position)
{
    Node& card = instantiate("MyCard", node("Cards"));
    card.setPos(firstCard + cardPitch * QPointF(QPoint(position % columns, -(position / columns))));
    card.setText(stage.text("stage_hotspot_name"));
    if (const QString picture = stage.text("stage_image_name1"); !picture.isEmpty()) {
        Node& image = card.child("CardImage");
        start(CommonUtility::PhotoImageDownload(picture, int(image.width()), int(image.height()), image));
    }
    // The tap keeps its own copy of the row, which outlives the answer.
    onTap(card, [stage] { onClick_btnStage_Action(stage); });
}

} // namespace velmora
