#pragma once

#include "core/server.h"
#include "widgets/controller.h"

#include <optional>

namespace velmora {

/// What the panels of a scene tell the list whose entries they write. The list sits on "SceneControl" and implements
/// this; a panel knows nothing else of it.
class EditedList {
public:
    /// After a save or a delete.
    virtual void entriesChanged() = 0;
    /// After the panel was closed without a change.
    virtual void editorClosed() = 0;

protected:
    ~EditedList() = default;
};

/// The list of the active scene.
EditedList& editedList();

/// A panel in which the learner writes, changes or deletes one entry.
class Editor : public Controller {
protected:
    /// A save or a delete. It is fixed when the learner is asked, so that "yes" sends what the question was about.
    struct Change {
        QString path;
        /// Without the credentials, which are added when it is sent.
        Body body;
        QString failureTitleId;
        /// Runs after the server has accepted it and the panel has closed.
        OnAnswer done;
        /// It may be refused for want of coins.
        bool costsCoins = false;
    };

    /// `askToDelete` runs from "btnDelete", which does nothing on a new entry.
    Editor(QString inputName, int maxLength, std::function<void()> askToDelete);

    void openEmpty() { open(newId, {}, true); }
    void open(const QString& id, const QString& serverText, bool editable = true);
    const QString& entryId() const { return m_entryId; }
    bool isNew() const { return m_entryId == newId; }

    /// What was typed, ready to be sent as it stands. When it shows nothing or is too long, not counting what shows
    /// nothing at its ends, the learner is told so instead.
    std::optional<QString> checkedText(const QString& titleId);
    /// Asks, and sends the change on "yes". A refusal leaves the panel open with its text.
    void confirm(const Notice& question, const Change& change);

    /// For the close button.
    void close(
        Node& button, std::function<void()> then = [] {});

private:
    static inline const QString newId = "0";

    QString m_inputName;
    int m_maxLength;
    std::function<void()> m_askToDelete;
    QString m_entryId = newId;
};

} // namespace velmora
