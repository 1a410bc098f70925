#pragma once

#include "engine/box.h"

namespace engine {

/// A widget that holds a value. Its `changed` handler runs when the user changes the value, not when code does.
class ValueWidget : public Box {
    Q_OBJECT
    Q_PROPERTY(QString changed MEMBER m_changedName)

public:
    using Box::Box;

    /// Replaces the handler the widget had.
    void onChanged(Handler handler) { m_onChanged = std::move(handler); }
    bool hasTapHandler() const override { return true; }

protected:
    void bindHandlers(const HandlerLookup& lookup) override
    {
        Box::bindHandlers(lookup);
        if (!m_changedName.isEmpty() && !m_onChanged)
            m_onChanged = lookup(m_changedName);
    }

    void notifyChanged()
    {
        if (const Handler handler = m_onChanged)
            handler(*this);
    }

private:
    QString m_changedName;
    Handler m_onChanged;
};

} // namespace engine
