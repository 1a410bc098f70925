#pragma once

#include "core/server.h"
#include "widgets/controller.h"

namespace velmora {

/// A panel that lies over another, with the back button "onClick_btnBack".
class SubPanel : public Controller, public ClosesItself {
protected:
    void onCreate() override { EXPOSE(onClick_btnBack); }
    /// What the back button does once its press effect has ended, and the back key at once.
    virtual void close() { hidePanel(node()); }
    void closeItself() final { close(); }
    void visit(Node& button, const QString& url);

private:
    void onClick_btnBack(Node& button);
};

/// A sub-panel that shows one text of the server's at a time, and keeps the one it fetched last.
class ArticlePanel : public SubPanel {
protected:
    /// Shows the article `id`: at once if it is the one that is kept, else when the server has answered "OK".
    /// An answer without rows is an empty article; a failure is told, and the panel stays away.
    void showArticle(const QString& id, const QString& path, const Body& body);

private:
    virtual void GetDataRetreive(const Row& article) = 0;
    void GetDataServerCallBack(const Answer& answer, const QString& id);
    void present();
    void close() override;

    QString m_requestedId;
    std::optional<QString> m_loadedId;
    Row m_article;
};

} // namespace velmora
