/*
 * Drives an editor item that the scene supplies by property name, so that TextInput and TextEdit
 * both work. The user's edits come back through `textChanged` and go out by `notifyChanged`;
 * losing active focus runs the finished handler.
 */
#include "engine/input_field.h"

#include <QScopedValueRollback>

namespace engine {

QString InputField::text()
{
    QString text = m_editor->property("text").toString();
    // Clamped because `insert` past the end pads with spaces. Text "abc", cursor 1 and preedit "x"
    // give "axbc".
    const qsizetype cursor = std::min<qsizetype>(m_editor->property("cursorPosition").toInt(), text.size());
    return text.insert(cursor, m_editor->property("preeditText").toString());
}

void InputField::setText(const QString& text)
{
    // `textChanged` arrives before `setProperty` returns; the flag keeps `editorTextChanged` from
    // reporting the program's own text as an edit.
    const QScopedValueRollback setting(m_settingText, true);
    m_editor->setProperty("text", text);
}

void InputField::submit()
{
    // Called before the focus goes, so that the submitted handler starts ahead of the finished
    // one.
    if (m_onSubmitted)
        m_onSubmitted(*this);
    m_editor->setFocus(false);
}

void InputField::componentComplete()
{
    ValueWidget::componentComplete();
    // TextInput and TextEdit share this signal by name only.
    connect(m_editor, SIGNAL(textChanged()), this, SLOT(editorTextChanged()));
    connect(m_editor, &QQuickItem::activeFocusChanged, this, [this](bool focused) {
        if (!focused && m_onFinished)
            m_onFinished(*this);
    });
}

void InputField::editorTextChanged()
{
    if (!m_settingText)
        notifyChanged();
}

void InputField::bindHandlers(const HandlerLookup& lookup)
{
    ValueWidget::bindHandlers(lookup);
    if (!m_finishedName.isEmpty())
        m_onFinished = lookup(m_finishedName);
    if (!m_submittedName.isEmpty())
        m_onSubmitted = lookup(m_submittedName);
}

void InputField::handleTap(QPointF /*point*/)
{
    m_editor->forceActiveFocus();
}

void InputField::itemChange(ItemChange change, const ItemChangeData& data)
{
    ValueWidget::itemChange(change, data);
    if (change == ItemVisibleHasChanged && !data.boolValue && m_editor)
        m_editor->setFocus(false);
}

} // namespace engine
