/*
 * Looks up display texts by id, first in the XML language file in the cache folder and then in the
 * copy built into the app. A test that needs a downloaded file writes it before SetLanguage, which
 * does the loading, and calls unload before it loads again.
 */
#include "core/edition.h"
#include "core/language_text.h"
#include "core/ui_language_control.h"

#include "core/core_test.h"

using namespace velmora;

using Texts = test::CoreTest;

TEST_F(Texts, ComeFromTheDownloadedFileUnlessItIsUnsound)
{
    const QByteArray entry = R"(<data id="083">new <b>text</b></data>)";
    const std::pair<QByteArray, QString> cases[] = {
        {"<a><group>" + entry + "</group></a>", "new text"},
        {"\xEF\xBB\xBF<a>" + entry + "</a>", "new text"},
        {"", "Mentor"},
        {"<a>" + entry, "Mentor"},
        {"<a>" + entry + entry + "</a>", "Mentor"},
        {"<a>" + entry + "<data>no id</data></a>", "Mentor"},
        {"<html>Sign in to this Wi-Fi</html>", "Mentor"},
        {"<a>" + entry + QByteArray(1 << 20, ' ') + "</a>", "Mentor"},
    };
    // "Mentor" is the built-in text for this id, so seeing it means the whole download was
    // rejected. One flaw is enough: a missing end tag, a repeated id, an entry without an id, or a
    // size above 1 MiB. A byte order mark is accepted, and markup inside an entry is dropped while
    // its words stay.
    for (const auto& [file, text] : cases) {
        writeCacheFile("language/ENGXmlFile.xml", file);
        LanguageText::unload();
        LanguageText::SetLanguage();
        EXPECT_EQ(LanguageText::GetDisplayText("083"), text) << file.left(100).constData();
    }
}

TEST_F(Texts, AUnitFollowsItsAmountInNumberAndNeverAfterTwoBlanks)
{
    writeCacheFile("language/ENGXmlFile.xml",
                   R"(<a><data id="en"> days</data><data id="en_One"> day</data><data id="jp">日</data></a>)");
    LanguageText::SetLanguage();
    const std::array<QString, 4> cases[] = {
        {"1", "en", "1 day", "1 day"},
        {"-1", "en", "-1 day", "-1 day"},
        {"1,001", "en", "1,001 days", "1,001 days"},
        {"1", "jp", "1日", "1 日"},
    };
    // An amount of 1 or -1 takes the text with "_One" where there is one, so "en" gives " day";
    // "jp" has none and keeps its plain text. The English units bring their own leading blank, so
    // withUnit adds one for "jp" but not for "en".
    for (const auto& [amount, unit, attached, spaced] : cases) {
        EXPECT_EQ(withUnitAttached(amount, unit), attached);
        EXPECT_EQ(withUnit(amount, unit), spaced);
    }
}

TEST_F(Texts, APanelIsTranslatedOnceTheyAreLoaded)
{
    writeCacheFile("language/ENGXmlFile.xml", R"(<a><data id="Panel_Title">translated</data></a>)");
    Node& panel = add<ui_language_control>().node();
    panel.setName("Panel");
    for (const char* name : {"Title", "Other"}) {
        auto* label = new Label(&panel);
        label->setName(name);
        label->setText("own");
    }
    // This wait lets the control run while no texts are loaded. The translation still has to
    // arrive after SetLanguage, under an id made of the panel's name, an underscore and the
    // child's name.
    wait(0.1);
    LanguageText::SetLanguage();
    wait(0.1);
    EXPECT_EQ(panel.child("Title").text(), "translated");
    EXPECT_EQ(panel.child("Other").text(), "own");
}

TEST_F(Texts, AnIdTheDownloadedFileLacksComesFromTheBuiltInCopy)
{
    writeCacheFile("language/ENGXmlFile.xml", R"(<a><data id="083">new</data></a>)");
    LanguageText::SetLanguage();
    EXPECT_EQ(LanguageText::GetDisplayText("083"), "new");
    EXPECT_EQ(LanguageText::GetDisplayText("SignIn_Guest"), "Start as a guest");
    EXPECT_EQ(LanguageText::GetDisplayText("no such id"), "");
}

TEST_F(Texts, TheBuiltInCopyReadAheadServesTheFirstLoadAndLaterOnesReadItAgain)
{
    writeCacheFile("language/ENGXmlFile.xml", R"(<a><data id="083">new</data></a>)");
    LanguageText::prepareBuiltIn();
    // The first load can use the copy prepared above; the second comes after unload and must read
    // it again. "SignIn_Guest" is absent from the downloaded file, so it shows on both rounds that
    // the built-in copy is there.
    for (int load = 1; load <= 2; ++load) {
        LanguageText::unload();
        LanguageText::SetLanguage();
        EXPECT_EQ(LanguageText::GetDisplayText("083"), "new") << "load " << load;
        EXPECT_EQ(LanguageText::GetDisplayText("SignIn_Guest"), "Start as a guest") << "load " << load;
    }
}

TEST_F(Texts, ABuiltInCopyReadAheadForAnotherEditionIsNotTaken)
{
    const QString edition = AppConst::BUILDER_ID;
    AppConst::configure("jp.brenvox.velmora");
    LanguageText::prepareBuiltIn();
    // The address is passed again because configure without one selects the edition's own hosts.
    // From here on the prepared copy belongs to the wrong edition, and the English text below
    // shows that it was passed over.
    AppConst::configure(edition, "http://127.0.0.1:1");
    LanguageText::SetLanguage();
    EXPECT_EQ(LanguageText::GetDisplayText("SignIn_Guest"), "Start as a guest");
}
