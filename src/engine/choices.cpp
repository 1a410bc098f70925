/*
 * Keeps the state of a toggle and of a drop-down list. The setters only emit property signals;
 * notifyChanged is left to the user's own actions, a tap or a choice.
 */
#include "engine/choices.h"

namespace engine {

void Toggle::setChecked(bool checked)
{
    if (std::exchange(m_checked, checked) != checked)
        emit checkedChanged();
}

void Toggle::handleTap(QPointF /*point*/)
{
    setChecked(!m_checked);
    notifyChanged();
}

void Dropdown::setOptions(const QStringList& options)
{
    m_options = options;
    emit optionsChanged();
    // Fits the position to the new list, so 4 becomes 2 when three options remain, and makes the
    // caption be read again even if the position stays.
    setValue(m_value);
}

void Dropdown::setValue(int value)
{
    m_value = std::clamp(value, 0, std::max(0, int(m_options.size()) - 1));
    emit valueChanged();
}

void Dropdown::choose(int value)
{
    setProperty("open", false);
    setValue(value);
    notifyChanged();
}

void Dropdown::handleTap(QPointF /*point*/)
{
    // An empty list does not open.
    setProperty("open", !m_options.isEmpty());
}

} // namespace engine
