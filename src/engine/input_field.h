#pragma once

#include "engine/value_widget.h"

namespace engine {

/// Text that the user types. The scene supplies the look and the `editor`, a plain-text TextInput or TextEdit, which
/// brings the cursor, the clipboard and input methods.
class InputField : public ValueWidget {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* editor MEMBER m_editor NOTIFY editorChanged)
    /// The handler that runs when the field loses the cursor.
    Q_PROPERTY(QString finished MEMBER m_finishedName)
    /// The handler that runs on `submit`.
    Q_PROPERTY(QString submitted MEMBER m_submittedName)

public:
    using ValueWidget::ValueWidget;

    /// Includes a syllable that the input method is still composing.
    QString text() override;
    void setText(const QString& text) override;
    QQuickItem& editor() const { return *m_editor; }
    /// For the enter key of a single-line editor; the field loses the cursor.
    Q_INVOKABLE void submit();

signals:
    void editorChanged();

protected:
    void bindHandlers(const HandlerLookup& lookup) override;
    void handleTap(QPointF point) override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private slots:
    void editorTextChanged();

private:
    QQuickItem* m_editor = nullptr;
    QString m_finishedName, m_submittedName;
    Handler m_onFinished, m_onSubmitted;
    bool m_settingText = false;
};

} // namespace engine
