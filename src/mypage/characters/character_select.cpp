/*
 * Lays out a row of pictures, lets a touch pick one and saves the pick. CharacterSelect makes the
 * pictures and names them by number; CharacterSelectControl finds the touched one and writes its
 * name into SelectedCharacter. The number is later cut out of that name, so the naming and the
 * prefix must stay in step.
 */
#include "mypage/characters/character_select.h"

#include "engine/physics.h"
#include "mypage/characters/character_choice.h"
#include "mypage/characters/profile_slide_effect.h"
#include "widgets/banner.h"
#include "widgets/touch_utility.h"

namespace velmora {
namespace {

constexpr int freeCharacters = 3;
constexpr qreal firstX = -300, picturePitch = 320;
constexpr QColor pickedTint(200, 200, 200);
const QString namePrefix = "Character";

} // namespace

void CharacterSelect::onCreate()
{
    EXPOSE(onClick_Register);
    EXPOSE(OnClick_Back);
}

void CharacterSelect::onStart()
{
    for (int number = 1; number <= freeCharacters; ++number) {
        Node& picture = instantiate("CharacterImage", node("CharacterBlock"));
        picture.setName(namePrefix + QString::number(number));
        // Pictures 1, 2 and 3 stand at x = -300, 20 and 340.
        picture.setPos(firstX + (number - 1) * picturePitch, 0);
        picture.setPicture("Character/" + QString::number(number));
    }
}

void CharacterSelect::onClick_Register(Node& button)
{
    playPress(button);
    // "Character2" gives "2"; with nothing picked the number is empty, and confirmCharacter asks
    // for a pick.
    confirmCharacter(*this, SelectedCharacter.mid(namePrefix.size()), "Q005", [this] { OnClick_Back(); });
}

void CharacterSelect::OnClick_Back()
{
    showBanner();
    hidePanel(node());
}

void CharacterSelectControl::onUpdate(double /*frameTime*/)
{
    if (TouchUtility::GetTouch() != TouchInfo::Began)
        return;
    Node* hit = engine::Engine::instance().physics().nodeAt(TouchUtility::GetTouchWorldPosition());
    // The parent is checked too, because the block's own name also contains the prefix.
    if (hit && hit->name().contains(namePrefix) && hit->parentNode()->name().contains("CharacterBlock"))
        SelectCardDeck(*hit);
}

void CharacterSelectControl::SelectCardDeck(Node& picked)
{
    Node& panel = sceneNode("ProfileSetupView");
    for (Node* picture : panel.findTagged("ActiveSlide"))
        picture->setColor(picture == &picked ? pickedTint : Theme::white);
    panel.child("MyCharacter/SelectImage").setPicture(picked.get<Picture>().picture());
    // The panel may come without paging, hence tryGet.
    if (auto* paging = panel.tryGet<profile_slide_effect>())
        paging->profile_slide_effect_start = true;
    panel.get<CharacterSelect>().SelectedCharacter = picked.name();
}

} // namespace velmora
