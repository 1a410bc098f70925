#pragma once

#include "support/app_test.h"
#include "widgets/controller.h"

namespace velmora::test {

/// The app on a scene that holds every widget, with twenty rows in its list.
class Gallery : public AppTest {
protected:
    void open(const QString& options = {})
    {
        launch(options);
        LanguageText::SetLanguage();
        enter("Gallery");
        for (int number = 1; number <= 20; ++number) {
            Node& row = instantiate("GalleryRow", sceneNode("Rows"));
            row.setText(QString::number(number));
            row.onRelease([this](Node& tapped) { taps << tapped.text(); });
        }
        run("wait 0.1");
    }

    /// A component to own a test's steps and requests.
    static Controller& controllerOn(const QString& node) { return sceneNode(node).ensure<Controller>(); }

    QStringList taps;
};

} // namespace velmora::test
