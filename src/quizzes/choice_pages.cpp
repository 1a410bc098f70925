/*
 * Fills the four answer boxes of a choice quiz and turns taps on them into attempts. fill() reads
 * the slide's fields, wires the boxes and passes the choices to the subclass's fillBoxes(), which
 * settles captions, pictures and layout. A tap then either has its box judged at once or, in a
 * first ranking, marks the box and arms the confirm button with the attempt to be judged.
 */
#include "quizzes/choice_pages.h"

#include "core/app_const.h"
#include "core/pictures.h"
#include "core/text.h"

namespace velmora {
namespace {

constexpr QColor pickedBox(248, 248, 210);
constexpr qreal pickedOutline = 5;

} // namespace

void ChoicePage::fill(const SlideRecord& record)
{
    slide_answer = record.text("slide_answer");
    node("btnConfirm").setShown(isFirstTimeRanking());
    // The voice is offered only where the page has a listen button, so a template without one is
    // left alone.
    if (node().find("btnListen"))
        offerVoice(record.text("voice_name1"));

    Choices choices;
    for (int number = 1; number <= boxCount; ++number) {
        const QString digit = QString::number(number);
        choices[number - 1] = {number, record.text("slide_image" + digit), record.text("slide_text" + digit)};
        Node& box = numbered("SelectBox", number);
        box.onRelease([this, number](Node&) { onClick_SelectBox(number); });
        // In review the field is matched as text against the box number: "3" greys the third box.
        if (isReview() && record.text("slide_update_date") == digit)
            box.setColor(Theme::grey);
    }
    fillBoxes(choices);
}

void ChoicePage::onClick_SelectBox(int answer)
{
    if (!hasBeenCentred() || isBusy() || !takesNewAnswer())
        return;
    Node& box = numbered("SelectBox", answer);
    // The box number is copied now, but the comparison runs only when the attempt is read, after
    // the press delay. Both sides are text, so "2" matches "2" but not "02".
    const auto read = [this, given = QString::number(answer)] { return Attempt{given == slide_answer, given}; };
    if (!isFirstTimeRanking()) {
        // A page that kept its ranking pick into review shows the box being judged, and its button judges that box.
        if (m_picked != 0) {
            markPick(answer);
            armConfirm(read);
        }
        onClick_Confrim(box, read);
        return;
    }
    playPress(box);
    markPick(answer);
    armConfirm(read);
}

void ChoicePage::SetQuizRestudyInit()
{
    // Besides whitening the boxes, this zeroes m_picked, so a later tap in review is judged
    // without being marked first.
    markPick(0);
    disarmConfirm();
    // While answers still count for the ranking, the page cannot be left without this button.
    node("btnConfirm").setShown(isFirstTimeRanking());
}

void ChoicePage::markPick(int picked)
{
    m_picked = picked;
    for (int number = 1; number <= boxCount; ++number) {
        auto& box = numbered("SelectBox", number).get<Box>();
        box.setColor(number == picked ? pickedBox : Theme::white);
        box.setBorder(number == picked ? pickedOutline : 0, Theme::blue);
    }
}

Node& ChoicePage::numbered(const char* name, int number) const
{
    return node(name + QString::number(number));
}

void ChoicePage::showText(int number, const QString& text)
{
    numbered("AnswerText", number).setShown(!text.isEmpty());
    numbered("AnswerText", number).setText(text);
}

void ChoicePage::showPicture(int number, const QString& name)
{
    Node& picture = numbered("AnswerImage", number);
    picture.setShown(!name.isEmpty());
    // The picture node's present size goes into the request, so any resizing of that node has to
    // come before this call.
    if (!name.isEmpty())
        start(CommonUtility::PhotoImageDownload(name, int(picture.width()), int(picture.height()), picture));
}

void ChoicePage::raiseBoxes(const Rises& rises)
{
    // The shift is relative to where the boxes stand, so a second call would add to the first.
    // Were the offset 120, listRises would move the boxes by 60, 20, -20 and -60.
    for (int number = 1; number <= boxCount; ++number)
        numbered("SelectBox", number).moveBy(0, rises[number - 1] * AppConst::newPlusPosition);
}

void quiz_template1_play::fillBoxes(Choices choices)
{
    // All four have a picture or none has, so that a picture never gives the answer away.
    constexpr int longestCaption = 14;
    // One missing picture decides for all four. If some caption has 15 or more characters, every
    // picture is dropped and the boxes become a list; otherwise all four take the numbered stock
    // pictures, even those that had their own.
    const bool pictureMissing = std::ranges::any_of(choices, &QString::isEmpty, &Choice::picture);
    // The length is that of the raw text, before zero-width spaces are inserted for display.
    const bool longText = std::ranges::any_of(choices, [](const Choice& c) { return c.text.size() > longestCaption; });
    for (Choice& choice : choices) {
        if (pictureMissing)
            choice.picture = longText ? QString() : QString("quiz/answer%1.jpg").arg(choice.number);
        placeBox(choice);
        showPicture(choice.number, choice.picture);
        showText(choice.number, CommonUtility::InsertZeroWidthSpace(choice.text));
    }
}

/// The template has the boxes as they are with both a picture and a text.
void quiz_template1_play::placeBox(const Choice& choice)
{
    constexpr QSizeF listBox(900, 250), listCaption(850, 200), listLabel(800, 200);
    constexpr qreal listTop = 350, listPitch = 300;
    constexpr qreal pictureOnlyHeight = 450, pictureOnlyLowerRow = -400;

    Node& box = numbered("SelectBox", choice.number);
    if (choice.picture.isEmpty()) {
        // The rows land at 350, 50, -250 and -550; with boxes 250 high, that leaves gaps of 50.
        // This branch returns early, so the list does not get the tall-screen shift below.
        box.setPos(0, listTop - listPitch * (choice.number - 1));
        box.setSize(listBox);
        Node& caption = numbered("AnswerText", choice.number);
        caption.setPos(0, 0);
        caption.setSize(listCaption);
        caption.get<Label>().setSize(listLabel);
        return;
    }
    if (choice.text.isEmpty()) {
        box.setHeight(pictureOnlyHeight);
        // Boxes 3 and 4 make up the lower row, which has to move to suit the new height; boxes 1
        // and 2 keep the template's position.
        if (choice.number > 2)
            box.setPosY(pictureOnlyLowerRow);
        numbered("AnswerImage", choice.number).setPos(0, 0);
    }
    box.moveBy(0, AppConst::newPlusPosition / 2);
}

void quiz_template2_play::fillBoxes(Choices choices)
{
    for (const Choice& choice : choices) {
        showPicture(choice.number, choice.picture);
        showText(choice.number, resolveEscapes(choice.text));
    }
    // Unlike the first template, the grid keeps its layout when a picture or text is missing: only
    // that node is hidden.
    raiseBoxes(gridRises);
}

void quiz_template4_play::fillBoxes(Choices choices)
{
    // Only the texts are used here; a picture named in the record is ignored.
    for (const Choice& choice : choices)
        showText(choice.number, CommonUtility::InsertZeroWidthSpace(choice.text));
    raiseBoxes(listRises);
}

void quiz_template5_play::fillBoxes(Choices choices)
{
    for (const Choice& choice : choices)
        showText(choice.number, resolveEscapes(choice.text));
    raiseBoxes(listRises);
}

} // namespace velmora
