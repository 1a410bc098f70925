#pragma once

#include "engine/value_widget.h"

namespace engine {

/// On or off; a tap turns it over. Its look is the scene's.
class Toggle : public ValueWidget {
    Q_OBJECT
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked NOTIFY checkedChanged)

public:
    using ValueWidget::ValueWidget;

    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);

signals:
    void checkedChanged();

protected:
    void handleTap(QPointF point) override;

private:
    bool m_checked = false;
};

/// One of a list of options; a tap opens the list. Its look, and the list's, is the scene's.
class Dropdown : public ValueWidget {
    Q_OBJECT
    Q_PROPERTY(QStringList options READ options WRITE setOptions NOTIFY optionsChanged)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY valueChanged)
    Q_PROPERTY(bool open MEMBER m_open NOTIFY openChanged)

public:
    using ValueWidget::ValueWidget;

    const QStringList& options() const { return m_options; }
    /// Keeps the chosen position as far as the new list reaches.
    void setOptions(const QStringList& options);
    /// The position of the chosen option.
    int value() const { return m_value; }
    void setValue(int value);
    QString caption() const { return m_options.value(m_value); }

    /// The user picked this option. Picking the chosen one again is a change too, which may ask for its rows again.
    Q_INVOKABLE void choose(int value);

signals:
    void optionsChanged();
    void valueChanged();
    void openChanged();

protected:
    void handleTap(QPointF point) override;

private:
    QStringList m_options;
    int m_value = 0;
    bool m_open = false;
};

} // namespace engine
