/*
 * Carries an editing panel from opening to closing. open() fills it for one entry, checkedText()
 * prepares the input, and confirm() asks, sends and hides the panel once the server accepts. The
 * entry id stored by open() decides whether the panel treats its content as new.
 */
#include "board/editor.h"

#include "core/text.h"
#include "widgets/avatar.h"

namespace velmora {
namespace {

constexpr QColor lockedField{220, 220, 220};
constexpr QColor idleDeleteButton{100, 100, 100};
constexpr const char* notEnoughCoins = "-2";

} // namespace

Editor::Editor(QString inputName, int maxLength, std::function<void()> askToDelete)
    : m_inputName(std::move(inputName)), m_maxLength(maxLength), m_askToDelete(std::move(askToDelete))
{
}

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
    input.setColor(editable ? Theme::white : lockedField);
    // Text that cannot be changed cannot be saved either; the buttons turn grey with it.
    for (const char* name : {"btnOpenSave", "btnHiddenSave"}) {
        // A panel may lack either save button, so a missing one is skipped.
        if (Node* save = node().find(name))
            save->setInteractable(editable);
    }

    Node& deleteButton = node("btnDelete");
    deleteButton.setColor(isNew() ? idleDeleteButton : Theme::white);
    // The panel is reused, so a new entry needs the empty handler to replace the one set for an
    // earlier entry.
    deleteButton.onRelease(isNew() ? engine::Handler() : [this](Node&) { m_askToDelete(); });
}

std::optional<QString> Editor::checkedText(const QString& titleId)
{
    // Swaps each straight quote for a typographic one, character for character, so the length
    // check sees an unchanged count.
    const QString text = node(m_inputName).text().replace(u'"', u'\u201D');
    if (hasVisibleLength(text, 1, m_maxLength))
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
            // Has to come before the general check, which would otherwise handle a shortage of
            // coins as an ordinary failure.
            if (change.costsCoins && answer.result() == notEnoughCoins)
                return showCoinShortage(change.failureTitleId, "E003");
            if (!succeededOrTold(answer, {change.failureTitleId}))
                return;
            hidePanel(node());
            change.done(answer);
        });
    });
}

EditedList& editedList()
{
    return sceneNode("SceneControl").get<EditedList>();
}

void Editor::close(Node& button, std::function<void()> then)
{
    pressThen(button, [this, then = std::move(then)] {
        hidePanel(node());
        then();
    });
}

} // namespace velmora
