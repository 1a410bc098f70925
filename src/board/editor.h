#pragma once

#include "core/server.h"
#include "widgets/controller.h"

#include <optional>

namespace velmora {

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
    };

    Editor(QString inputName, int maxLength) : m_inputName(std::move(inputName)), m_maxLength(maxLength) {}

    void openEmpty() { open(newId, {}, true); }
    void open(const QString& id, const QString& serverText, bool editable = true);
    const QString& entryId() const { return m_entryId; }
    bool isNew() const { return m_entryId == newId; }

    /// What was typed, ready to be sent. When that is empty or too long, the learner is told so instead.
    std::optional<QString> checkedText(const QString& titleId);
    /// Asks, and sends the change on "yes". A refusal leaves the panel open with its text.
    void confirm(const Notice& question, const Change& change);

    /// Runs from "btnDelete", which does nothing on a new entry.
    virtual void askToDelete() = 0;
    virtual void refused(const Answer& answer, const QString& titleId);
    /// For the close button of an editor that stands in for a tab: back to everybody's entries.
    void closeToEveryone(Node& button);
    /// A `Change::done` that shows the learner's own entries.
    static void showOwnEntries(const Answer& answer);

private:
    static inline const QString newId = "0";

    QString m_inputName;
    int m_maxLength;
    QString m_entryId = newId;
};

} // namespace velmora
