/*
 * Deals word chips in random order and builds the learner's sentence from the chips pressed. A
 * press disables its chip and passes the word to the page, which appends it and arms confirm; a
 * reset makes the chips usable again and empties the sentence. The sentence lives only in the text
 * of "UserAnswerText", which is also what gets judged. The page further decides when the right
 * answer and the learner's last one may be seen.
 */
#include "quizzes/word_order_page.h"

#include <QRandomGenerator>

#include <numeric>

namespace velmora {
namespace {

/// The record has no fields for chips, so they borrow these, in the order of the chips' numbers.
constexpr std::array wordKeys{"slide_text1",  "slide_text2",  "slide_text3",  "slide_text4", "slide_image1",
                              "slide_image2", "slide_image3", "slide_image4", "pronounce1",  "pronounce2"};

QString withoutSpaces(QString sentence)
{
    // The parameter is a copy, so the caller's sentence keeps its spaces.
    return sentence.remove(' ');
}

} // namespace

void quiz_template6_character_control::RandomSetting(const QStringList& words)
{
    constexpr qreal left = 35, right = 900, top = 390, perCharacter = 90, gap = 50, rowPitch = 180;
    constexpr qreal dropPerMissingRow = 70, rowsThatFit = 3.8;
    constexpr int fullRows = 5, rowsAboveMascot = 2;

    std::vector<int> order(words.size());
    std::iota(order.begin(), order.end(), 0);
    // Indices are shuffled instead of words, so that a chip's name still carries the word's number
    // in the record.
    std::ranges::shuffle(order, *QRandomGenerator::global());

    qreal x = left;
    int rows = 1;
    for (const int index : order) {
        const qreal width = perCharacter * qreal(words[index].size());
        // Words of 4, 3 and 2 characters are 360, 270 and 180 wide. The first two start at 35 and
        // 445; the third would run from 765 to 945, past 900, so it opens row 2 at 35.
        if (x + width > right) {
            ++rows;
            x = left;
        }
        if (width == 0)
            continue;
        Node& chip = instantiate("WordChip", node());
        chip.setName(QString("Character%1").arg(index + 1));
        chip.setText(words[index]);
        chip.setWidth(width);
        chip.setPos(x, top - rowPitch * (rows - 1));
        x += width + gap;
    }
    // Three rows are two short of five, so the block moves down by 140. The shift is relative to
    // the current position and is meant to be applied once.
    node().setPos(0, node().posY() - dropPerMissingRow * (fullRows - rows));
    // Up to three rows keep full size; four shrink to 0.95 and five to 0.76.
    node().setScale(std::min(1.0, rowsThatFit / rows));
    node().parentNode()->child("Mascot").setShown(rows <= rowsAboveMascot);
}

void quiz_template6_character_control::SetCharacterBuoonControl()
{
    // Every child of the node is treated as a chip, so the words must have been dealt before this
    // runs.
    for (Node* chip : node().childNodes()) {
        chip->setColor(Theme::cream);
        chip->onPress([this](Node& pressed) { onClick_btnCharacter(pressed); });
    }
}

void quiz_template6_character_control::onClick_btnCharacter(Node& chip)
{
    if (!isLive())
        return;
    // The handler is removed before the press effect, so a second tap during the effect cannot add
    // the word twice.
    chip.onPress({});
    chip.setColor(Theme::used);
    pressThen(chip, [this, word = chip.text()] { onWord(word); });
}

void quiz_template6_character_control::OnClick_Reset(Node& button)
{
    playPress(button);
    start(Reset_Act());
}

Task quiz_template6_character_control::Reset_Act()
{
    co_await seconds(pressDelay);
    SetCharacterBuoonControl();
    onReset();
}

void quiz_template6_play::fill(const SlideRecord& record)
{
    constexpr qreal listenButtonRoom = 100;
    answer_text = record.text("slide_desc2");

    const QString voice = record.text("voice_name1");
    offerVoice(voice);
    // Without a recording the listen button is hidden, and the texts move up by its room.
    if (voice.isEmpty()) {
        for (const char* name : {"UserAnswerText", "AnswerText", "YourFailAnswerText"})
            node(name).moveBy(0, listenButtonRoom);
    }

    // The learner's last answer is read from this field, whatever its name says.
    const QString lastAnswer = record.text("slide_update_date");
    setLastAnswer(lastAnswer);
    node("YourFailAnswerText").setShown(!isFirstTimeRanking() && !lastAnswer.isEmpty());
    node("AnswerText").setText(tr("072"));
    node("AnswerText").setShown(mayRevealAnswer());
    node("AnswerText").onRelease([this](Node& button) { onClick_btnView(button); });
    node("btnClear").onRelease([this](Node& button) {
        if (takesNewAnswer())
            chips().OnClick_Reset(button);
    });

    QStringList words;
    for (const char* key : wordKeys)
        words.append(record.text(key));
    chips().RandomSetting(words);
    // The chips get their handlers only now, because dealing has just created them.
    chips().SetCharacterBuoonControl();
    chips().isLive = [this] { return takesNewAnswer(); };
    chips().onWord = [this](const QString& word) { appendWord(word); };
    chips().onReset = [this] {
        node("UserAnswerText").setText({});
        disarmConfirm();
    };
    fitToScreen(node(), {{.names = {"Instruction", "YourFailAnswerText"}, .up = 1}, {.names = {"Mascot"}, .up = -1}});
}

void quiz_template6_play::appendWord(const QString& word)
{
    Node& sentence = node("UserAnswerText");
    // Each word brings a space after it, so the sentence ends in one; the comparison below drops
    // spaces on both sides. "나는 간다 " therefore matches "나는간다", while the report keeps the spaces.
    sentence.setText(sentence.text() + word + ' ');
    armConfirm([this, &sentence] {
        return Attempt{withoutSpaces(sentence.text()) == withoutSpaces(answer_text), sentence.text()};
    });
}

void quiz_template6_play::onJudged(const Attempt& attempt)
{
    // Only the text changes here; whether it is visible is decided in `fill`, `showMissedAnswer`
    // and `SetQuizRestudyInit`.
    setLastAnswer(withoutSpaces(attempt.user_answer));
}

void quiz_template6_play::onClick_btnView(Node& button)
{
    pressThen(button, [this] { Answer_View_Start(); });
}

void quiz_template6_play::Answer_View_Start()
{
    // The right to see the answer is checked again at the tap, since the page's state may have
    // changed since `fill`. If it is gone, the button disappears.
    if (mayRevealAnswer())
        node("AnswerText").setText(answer_text);
    else
        node("AnswerText").setShown(false);
}

void quiz_template6_play::showMissedAnswer()
{
    // Without this flag, a tap on the "AnswerText" shown below could hide it instead of giving the
    // answer.
    m_returnedMissed = true;
    node("AnswerText").setShown(true);
    node("YourFailAnswerText").setShown(true);
}

void quiz_template6_play::SetQuizRestudyInit()
{
    start(chips().Reset_Act());
    node("YourFailAnswerText").setShown(false);
    // Putting the caption back covers an answer that was revealed before the new try.
    node("AnswerText").setText(tr("072"));
}

void quiz_template6_play::setLastAnswer(const QString& sentence)
{
    node("YourFailAnswerText").setText(tr("086") + " : " + sentence);
}

quiz_template6_character_control& quiz_template6_play::chips() const
{
    return node("UserTouchBlock").get<quiz_template6_character_control>();
}

} // namespace velmora
