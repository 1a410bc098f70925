/*
 * Opens a gallery scene, changes a node or two by name and compares what layout, line breaking,
 * physics and drawing then give, as numbers or as pixels. The scene is 1080 units wide, so on a
 * screen of 450 pixels one pixel is 2.4 units, and the pixel tests convert by that factor. Text is
 * measured at size 44, which makes 44 * n about the width of n full-width characters. Where whole
 * images are compared, the expected one comes from the same window, drawn in another way or with
 * the picture painted onto it by PaintedPicture.
 */
#include "drive/screen_reader.h"
#include "engine/physics.h"
#include "engine/picture.h"
#include "gallery.h"
#include "support/thread_time.h"

#include <QPainter>
#include <QQuickWindow>

namespace velmora::test {
namespace {

using Layout = Gallery;

TEST_F(Layout, TheFrameIsCentredAndScaledOnAWideScreenWhileBarsBleed)
{
    open("--screen 1536x2048");
    // At the full height of 2048 the frame is 2048 * 9 / 16 = 1152 wide, which leaves (1536 -
    // 1152) / 2 = 192 on each side. The pixels read below, at x = 1530 and x = 5, lie in those
    // side strips, outside the frame.
    EXPECT_EQ(drive::shownRect(onScreen("Gallery")).toRect(), QRect(192, 0, 1152, 2048));
    const QImage picture = driver().engine().window().grabWindow();
    EXPECT_EQ(picture.size(), QSize(1536, 2048));
    EXPECT_EQ(picture.pixelColor(1530, 10), Theme::blue);
    EXPECT_EQ(picture.pixelColor(5, 1000), Theme::page);
}

TEST_F(Layout, ACardFollowsItsTextEvenWhileItsPanelIsHidden)
{
    open();
    Node& card = sceneNode("Card");
    const qreal before = card.height();
    hidePanel("Gallery");
    sceneNode("Prose").setText("one\ntwo\nthree");
    // Two more lines of 44 * 1.4 = 61.6 each make the card 123.2 taller. The layout is asked for
    // directly here, while the panel is hidden; after the panel is shown again, an ordinary frame
    // has to do it.
    card.layoutNow();
    EXPECT_NEAR(card.height(), before + 2 * 44 * 1.4, 1);

    sceneNode("Prose").setShown(false);
    showPanel("Gallery");
    driver().frame();
    // Compared with the first height, not the last one: without its text the card loses the single
    // line it began with and 24 units more.
    EXPECT_NEAR(card.height(), before - 44 * 1.4 - 24, 1);
}

TEST_F(Layout, TextShrinksBeforeItIsCutAndKoreanWrapsBetweenWords)
{
    open();
    auto& label = sceneNode("Reward").get<Label>();
    EXPECT_TRUE(label.isCut());
    label.setText("Just too long");
    EXPECT_FALSE(label.isCut());

    auto& prose = sceneNode("Prose").get<Label>();
    // 220 units hold one word of three syllables but not two with the space between them, so
    // breaking between words gives one line for each of the three words.
    prose.setWidth(44 * 5);
    EXPECT_EQ(prose.measure("만나서 반가워 고마워", 44).lineCount(), 3);
}

TEST_F(Layout, AHeaderTitleShrinksOntoOneLine)
{
    open();
    Node& header = sceneNode("HeaderbackImage");
    header.setProperty("titleWidth", 600);
    auto& title = *header.all<Label>().front();
    for (const char* text : {"Những từ bạn đọc được", "Words you can read", "読める単語"}) {
        title.setText(text);
        // Being uncut is not enough, since a title that wrapped would be uncut too. The height
        // bound of 52 * 1.2 + 1 = 63.4 holds it to one line.
        EXPECT_FALSE(title.isCut()) << text;
        EXPECT_LE(title.implicitHeight(), 52 * 1.2 + 1) << text;
    }
}

TEST_F(Layout, AJapaneseParagraphEndsOnMoreThanItsLastSyllable)
{
    open();
    auto& prose = sceneNode("Prose").get<Label>();
    const QString text = "ご視聴ありがとうございます。";
    // The text has 14 characters, so the widths run from less than half of it to all of it. At 13,
    // for instance, plain filling would leave a syllable or the full stop alone on the last line.
    for (int chars = 6; chars <= 14; ++chars) {
        prose.setWidth(44 * chars);
        engine::TextBlock block = prose.measure(text, 44);
        const QTextLine last = block.layout().lineAt(block.lineCount() - 1);
        // Line positions count in the laid-out text, which may hold word joiners (U+2060) that the
        // source lacks. The line is therefore cut from the laid-out text, and the invisible
        // joiners are removed before its characters are counted.
        const QString lastLine = block.layout().text().mid(last.textStart(), last.textLength()).remove(u'\u2060');
        EXPECT_GE(lastLine.size(), 3) << qPrintable(lastLine);
    }
}

TEST_F(Layout, JapaneseBreaksBetweenPhrasesKoreanBetweenWordsAndLatinScriptsAsBefore)
{
    open();
    auto& prose = sceneNode("Prose").get<Label>();
    // The width is given in characters and the expected lines are joined by " / ". In the third
    // case 今日は天気が takes 6 of 10 places and the next phrase, いいですね。, needs 6 more, so it moves down
    // whole. In the fourth, a phrase of 11 characters cannot fit in 6 and is split into 6 and 5.
    const struct {
        QString text;
        int chars;
        QString lines;
    } cases[] = {
        {"韓国語を学びます。", 6, "韓国語を / 学びます。"},
        {"ありがとうございます。韓国語を学びます。", 12, "ありがとうございます。 / 韓国語を学びます。"},
        {"今日は天気がいいですね。私は東京に住んでいます。", 10,
         "今日は天気が / いいですね。私は / 東京に住んでいます。"},
        {"ご視聴ありがとうございます。", 6, "ご視聴 / ありがとうご / ざいます。"}, // a phrase longer than a line
        {"만나서 반가워요. 고마워요!", 8, "만나서 반가워요. / 고마워요!"},
        {"Xin chào các bạn! Chúng ta học tiếng Hàn.", 8, "Xin chào các / bạn! Chúng ta / học tiếng Hàn."},
        {"Hello, world. Nice to meet you.", 10, "Hello, world. Nice to / meet you."},
    };
    for (const auto& c : cases) {
        prose.setWidth(44 * c.chars);
        engine::TextBlock block = prose.measure(c.text, 44);
        const QString laidOut = block.layout().text();
        QStringList lines;
        for (int number = 0; number < block.lineCount(); ++number) {
            const QTextLine line = block.layout().lineAt(number);
            // Trimmed because a line that breaks at a space may keep that space at its end.
            lines << laidOut.mid(line.textStart(), line.textLength()).remove(u'\u2060').trimmed();
        }
        EXPECT_EQ(lines.join(" / "), c.lines);
        if (c.text.front().script() == QChar::Script_Latin) {
            EXPECT_EQ(laidOut, c.text) << "nothing is joined in a Latin script";
        }
    }
}

TEST_F(Layout, ALongJapaneseTextInShortLinesIsMeasuredQuicklyAndCutWhereNoScreenShowsIt)
{
    open();
    auto& prose = sceneNode("Prose").get<Label>();
    prose.setWidth(44 * 20);
    // Each paragraph is three characters and a line break, and fits easily in a line of 20. A text
    // cut to longestText characters therefore has longestText / 4 lines, and the ellipsis shows
    // that the rest was dropped.
    const QString text = QStringList(25'000, "はい。").join('\n');
    // Read after the long text is built, so that only measure() is timed.
    const auto start = threadTime();
    engine::TextBlock block = prose.measure(text, 44);
    EXPECT_LT(threadTime() - start, noticeableFreeze);
    EXPECT_EQ(block.lineCount(), engine::TextBlock::longestText / 4);
    EXPECT_TRUE(block.layout().text().endsWith(u'…'));
}

TEST_F(Layout, ABodyFallsOntoAColliderWhichHearsOfIt)
{
    open();
    Node& star = sceneNode("Star");
    // The handler sits on the floor and is given the node that hit it. The list must hold "Star"
    // exactly once, so a body that comes to rest is not reported again and again.
    sceneNode("Floor").get<engine::Collider>().onCollision([this](Node& other) { taps << other.name(); });
    EXPECT_EQ(star.posY(), 400);
    star.get<engine::RigidBody>().setKinematic(false);
    run("wait 3");
    EXPECT_NEAR(star.posY(), -600, 3);
    EXPECT_EQ(taps, QStringList{"Star"});
    // The physics must find the star where it came to rest and nothing where it started, so its
    // shape has moved along with the node.
    EXPECT_EQ(driver().engine().physics().nodeAt({440, -590}), &star);
    EXPECT_EQ(driver().engine().physics().nodeAt({440, 400}), nullptr);
}

TEST_F(Layout, AListDrawsWhatComesIntoViewByManySmallMoves)
{
    open();
    QQuickWindow& window = driver().engine().window();
    const auto drawn = [&] {
        emit window.afterAnimating(); // as when the window is drawn for the screen
        return window.grabWindow();
    };
    Node& picture = *sceneNode("Rows").childNodes().front()->childNodes().front();
    // Taken before the picture moves, so the same pixel is read while the picture is in place,
    // away and back.
    const QPoint spot = drive::shownRect(picture).center().toPoint();
    const QColor shown = drawn().pixelColor(spot);

    picture.setPosY(-3000);
    sceneNode("Star").setShown(false); // a change of layout: every mark is renewed
    EXPECT_NE(drawn().pixelColor(spot), shown);
    // From -3000 in steps of 4 this takes 750 moves and ends exactly at 0. Each move is drawn and
    // none is a change of layout like the one above, so the moves alone have to bring the picture
    // back into view.
    while (picture.posY() < 0) {
        picture.setPosY(picture.posY() + 4);
        drawn();
    }
    EXPECT_EQ(drawn().pixelColor(spot), shown);
}

TEST_F(Layout, APictureMovedByAFractionOfAPixelShowsTheSamePixelsAsOneDrawnWhereItIs)
{
    open("--screen 450x975");
    QQuickWindow& window = driver().engine().window();
    Node& star = sceneNode("Star");
    const qreal unitsPerPixel = 1080.0 / 450;
    const QPointF start = star.pos() + QPointF(0.2, 0.2) * unitsPerPixel, away(300, 0); // its edges inside pixels
    star.setPos(start + away);
    star.setPos(start);
    int keptInPlace = 0;
    for (int step = 1; step <= 24; ++step) { // across several pixels' edges, in both directions
        const QPointF there = start + QPointF(0.13, -0.29) * step * unitsPerPixel;
        const QPointF before = star.position();
        star.setPos(there);
        // pos() is where the scene puts the star and position() is where its item stands. A step
        // that leaves the item where it was is counted, and the count must not stay at zero, or
        // the comparison would never have tried the case it is for.
        keptInPlace += star.position() == before;
        const QImage moved = window.grabWindow();
        star.setPos(there + away);
        star.setPos(there); // from afar: drawn exactly where it is
        EXPECT_EQ(moved, window.grabWindow()) << "step " << step;
        // Back to the start by way of a far place, so that every step sets out from an item
        // standing exactly there and not from one kept by the step before.
        star.setPos(start + away);
        star.setPos(start);
    }
    EXPECT_GT(keptInPlace, 0);

    // What a latched node holds swells, drawn smoothly, where every fraction shows.
    const QPointF nudge(0.01, 0.01), kept = star.position();
    // 0.01 units is about 0.004 pixels, too little to change a pixel, so the item stays put until
    // its parent is latched.
    star.setPos(start + nudge);
    EXPECT_EQ(star.position(), kept);
    star.setPos(start);
    Node& holder = *star.parentNode();
    holder.setLatched(true);
    const QPointF latched = star.position();
    star.setPos(start + nudge);
    EXPECT_NE(star.position(), latched);
    holder.setLatched(false);
}

TEST(Pictures, EveryBuiltInDrawingIsListedUnderTheNameThatScenesGiveIt)
{
    // Names carry their folder, and a listed name that gives no drawing would show as an empty
    // size below.
    const QStringList names = Picture::drawings();
    EXPECT_TRUE(names.contains("Character/voice_success")) << "in a folder of its own";
    for (const QString& name : names) {
        Picture::prepare(name);
        EXPECT_FALSE(Picture::naturalSize(name).isEmpty()) << qPrintable(name);
    }
}

/// Paints a picture as the engine paints its texture.
struct PaintedPicture : engine::Picture {
    // paint is not open to callers outside the class. Named through this derived struct, its
    // member pointer can be formed and then used on any engine::Picture without a cast.
    static QImage of(engine::Picture& picture, qreal scale)
    {
        // Rounds up to whole pixels, but forgives an excess of up to 0.01 from floating point: 310
        // units at 450 / 1080 are 129.17 and become 130.
        const auto whole = [scale](qreal side) { return int(std::ceil(side * scale - 0.01)); };
        QImage image(whole(picture.width()), whole(picture.height()), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // Scaled by the rounded size and not by `scale`, so that the picture fills the image to
        // its edges.
        painter.scale(image.width() / picture.width(), image.height() / picture.height());
        (picture.*&PaintedPicture::paint)(painter);
        return image;
    }
};

TEST_F(Layout, APictureWithClearMarginsShowsThePixelsOfItsWholeTextureWhereThatWouldLand)
{
    open("--screen 450x975");
    QQuickWindow& window = driver().engine().window();
    auto& star = dynamic_cast<engine::Picture&>(sceneNode("Star"));
    star.setWidth(310); // drawn to fit its height, with clear margins left and right
    // The shifts are fractions of a device pixel. No two neighbours, nor the last and the next
    // whole pixel, are half a pixel apart, so some round down and some up wherever the star
    // starts.
    for (const qreal shift : {0.0, 0.3, 0.55, 0.8}) {
        star.setPosX(440 + shift * 1080 / 450);
        star.setShown(false);
        QImage expected = window.grabWindow();
        star.setShown(true);
        QPainter(&expected).drawImage(star.mapToScene({}).toPoint(), PaintedPicture::of(star, 450.0 / 1080));
        EXPECT_EQ(window.grabWindow(), expected) << "shifted by " << shift;
    }
}

TEST_F(Layout, APictureShowsThroughItsParentsOpacityAndOnlyWithinItsParentsClip)
{
    open("--screen 450x975");
    QQuickWindow& window = driver().engine().window();
    auto& star = dynamic_cast<engine::Picture&>(sceneNode("Star"));
    QQuickItem holder(star.parentItem());
    const QRect clip(100, 200, 100, 100); // in device pixels
    const qreal unitsPerPixel = 1080.0 / 450;
    // The clip is chosen in whole device pixels and converted to the parent's units, 100 pixels
    // being 240 units, so its edges cut no pixel in two.
    holder.setPosition(holder.parentItem()->mapFromScene(clip.topLeft()));
    holder.setSize(QSizeF(clip.size()) * unitsPerPixel);
    holder.setClip(true);
    holder.setOpacity(0.5);
    star.setParentItem(&holder);
    star.setPos(QPointF(49.13, 50.3) * unitsPerPixel); // across the clip's right and top edges, 0.3 px into a pixel
    star.setShown(false);
    QImage expected = window.grabWindow();
    star.setShown(true);
    QPainter painter(&expected);
    painter.setClipRect(clip);
    painter.setOpacity(0.5);
    painter.drawImage(star.mapToScene({}).toPoint(), PaintedPicture::of(star, 1 / unitsPerPixel));
    painter.end();
    EXPECT_EQ(window.grabWindow(), expected);
    // The holder is a local variable, so the star goes back to its old parent before the holder is
    // destroyed; otherwise it would be left without a parent item.
    star.setParentItem(holder.parentItem());
}

} // namespace
} // namespace velmora::test
