#pragma once

#include "widgets/controller.h"

namespace velmora {

/// The "BottomMenu" of the board or the question corner: the two tabs of the list, the editor and the help.
class ListMenu : public Controller {
public:
    /// The one of the active scene.
    static ListMenu& current();

    /// Marks "btnHome", "btnMyPage", "btnWrite" or "btnHelp", refreshes the marks and places the menu.
    void SetActiveMenu(const QString& menu_name);
    /// What the tabs "btnHome" and "btnMyPage" show: everyone's entries, or the learner's own. The list sets it.
    void onTabChosen(std::function<void(bool own)> show) { m_showTab = std::move(show); }

protected:
    /// `newOnOwnTab` is "1" while something new waits for the learner on their own tab.
    ListMenu(QString& newOnOwnTab, QString helpPanel) : m_newOnOwnTab(newOnOwnTab), m_helpPanel(std::move(helpPanel)) {}

    virtual void refreshMarks();
    virtual void openEditor() = 0;

private:
    void onCreate() override;
    void OnClick_btnHome(Node& item);
    void OnClick_btnMyPage(Node& item);
    void OnClick_btnWrite(Node& item);
    void OnClick_btnHelp(Node& item);

    QString& m_newOnOwnTab;
    QString m_helpPanel;
    std::function<void(bool own)> m_showTab = [](bool) {};
};

class board_menu_control : public ListMenu {
public:
    board_menu_control();

private:
    void openEditor() override;
};

class question_menu_control : public ListMenu {
public:
    question_menu_control();

private:
    void refreshMarks() override;
    void openEditor() override;
};

} // namespace velmora
