#include "board/editor.h"

#include "board/list_screen.h"
#include "core/text.h"
#include "widgets/avatar.h"

namespace velmora {
namespace {

constexpr QColor lockedInput{220, 220, 220};
constexpr QColor idleDeleteButton{100, 100, 100};

} // namespace

void Editor::open(const QString& id, const QString& serverText, bool editable)
{
    m_entryId = id;
    placePanel(node());
    const Learner writer = Learner::me();
    showAvatar(node("ProfileImage"), writer);
    node("UserName").setText(tr("014") + " : " + writer.name);

    Node& input = node(m_inputName);
    input.setText(resolveEscapes(serverText));
    input.setInteractable(editable);
    input.setColor(editable ? Theme::white : lockedInput);

    Node& deleteButton = node("btnDelete");
    deleteButton.setColor(isNew() ? idleDeleteButton : Theme::white);
    deleteButton.onRelease(isNew() ? engine::Handler() : [this](Node&) { askToDelete(); });
}

std::optional<QString> Editor::checkedText(const QString& titleId)
{
    const QString text = node(m_inputName).text().replace(u'"', u'\u201D');
    if (!text.isEmpty() && text.size() <= m_maxLength)
        return text;
    showInfo({tr(titleId), tr("E002")});
    return std::nullopt;
}

void Editor::confirm(const Notice& question, const Change& change)
{
    askYesNo(*this, question, [this, change] {
        showLoading();
        request(*this, change.path, Body(change.body).signedInUserFirst(), [this, change](const Answer& answer) {
            hideLoading();
            if (answer.result() != "OK")
                return refused(answer, change.failureTitleId);
            hidePanel(node());
            change.done(answer);
        });
    });
}

void Editor::refused(const Answer& /*answer*/, const QString& titleId)
{
    showFailure(titleId);
}

void Editor::closeToEveryone(Node& button)
{
    pressThen(button, [this] {
        hidePanel(node());
        ListScreen::current().showTab(ListScreen::Everyone);
    });
}

void Editor::showOwnEntries(const Answer& /*answer*/)
{
    ListScreen::current().reloadTab(ListScreen::Mine);
}

} // namespace velmora
