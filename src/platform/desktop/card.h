#pragma once

#include "engine/node.h"

#include <functional>

namespace platform {

/// A template shown in front of every scene for as long as this object lives, as a phone's own views are.
/// A handler may destroy its card.
class Card {
public:
    explicit Card(const QString& templateName);
    ~Card();
    Q_DISABLE_COPY_MOVE(Card)

    engine::Node& node() const { return *m_node; }

    void onTap(const QString& button, const std::function<void()>& action) const;
    /// Like onTap(), and the back key does the same.
    void onDismiss(const QString& button, const std::function<void()>& action) const;

private:
    engine::NodeRef m_node;
};

} // namespace platform
