#pragma once

#include "widgets/controller.h"

/// A simpler chooser of the three free characters. No scene uses it at present. Its panel is named "ProfileSetupView"
/// and holds "CharacterBlock" and, below "MyCharacter", the picture "SelectImage".
namespace velmora {

/// On the panel: lays the three pictures out and saves the one that was picked.
class CharacterSelect : public Controller {
public:
    /// The name of the picked picture; empty at first.
    QString SelectedCharacter;

private:
    void onCreate() override;
    void onStart() override;
    void onClick_Register(Node& button);
    void OnClick_Back();
};

/// Anywhere in the scene: picks the picture whose collider a finger comes down on.
class CharacterSelectControl : public Component {
    void onUpdate(double frameTime) override;
    static void SelectCardDeck(Node& picked);
};

} // namespace velmora
