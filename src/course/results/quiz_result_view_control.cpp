/*
 * Presents the result of a ranking step and then hands control back to the step player. Filling
 * the view puts the stars back in place, works out score and verdict from the cached answers, and
 * starts both the star effect and the timer that unlocks the close button. Closing passes the
 * stage-clear flag on to the player, which moves to the next page.
 */
#include "course/results/quiz_result_view_control.h"

#include "core/caches.h"
#include "core/text.h"
#include "course/player/slide_load_control.h"
#include "course/results/quiz_score.h"
#include "engine/physics.h"

namespace velmora {
namespace {

using engine::Collider;
using engine::RigidBody;

constexpr double closeDelay = 7, starDelay = 0.2;
constexpr int pointsPerStar = 20;

struct Star {
    qreal x;
    float gravityScale;
    float angularDamping;
    float spin; ///< radians a second, so that it tumbles
};

constexpr std::array<Star, quiz_result_view_control::starCount> stars{{
    {-380, 1.5F, 0.05F, 0.5F},
    {-190, 1.2F, 0.06F, -0.4F},
    {0, 1.0F, 0.07F, 0.3F},
    {190, 0.9F, 0.08F, -0.3F},
    {380, 0.7F, 0.1F, 0.2F},
}};

} // namespace

void quiz_result_view_control::onCreate()
{
    EXPOSE(QuizResultPopup_Close);
    node("Ground").get<Collider>().onCollision([this](Node& landed) {
        // The star that landed picks the audio source of the same index, so the stars do not share
        // one.
        for (int i = 0; i < starCount; ++i) {
            if (&landed == &star(i))
                m_starAudio[i].playSound("Sound/star");
        }
    });
}

void quiz_result_view_control::SetQuizResult()
{
    for (int i = 0; i < starCount; ++i) {
        star(i).setPos(stars[i].x, 0);
        star(i).setRotation(0);
        // Holds the star still until Star_Effect lets it go, and also stops one that fell the last
        // time.
        star(i).get<RigidBody>().setKinematic(true);
    }
    for (Node* bound : node("Bounds").childNodes()) // they were parked with the view
        bound->get<Collider>().sync();

    const QStringList answers = Server_Data_Collection::Quiz_Result_Cache.values();
    const int score = quizScore(answers);
    node("Score").setText(withUnitAttached(groupDigits(score), "071"));
    node("ResultText").setText(tr(quizVerdictId(answers, stepPlayer()->RequestStageSeq)));

    setCloseOk(false);
    IsStartDisp = true;
    EffectSeconds = 0;
    start(Star_Effect(score));
    m_audio.playSound("Sound/quiz_result");
}

Task quiz_result_view_control::Star_Effect(int Score)
{
    co_await seconds(starDelay);
    // A score of 55 earns 55 / 20 = 2 stars, so those at index 2 to 4 fall. At 100 the loop starts
    // at 5 and none does.
    for (int i = Score / pointsPerStar; i < starCount; ++i) {
        auto& body = star(i).get<RigidBody>();
        body.setKinematic(false);
        body.setGravityScale(stars[i].gravityScale);
        body.setAngularDamping(stars[i].angularDamping);
        body.setAngularVelocity(stars[i].spin);
    }
}

void quiz_result_view_control::onUpdate(double frameTime)
{
    // The time runs only between filling the view and unlocking the button.
    if (!IsStartDisp || IsCloseOk)
        return;
    EffectSeconds += frameTime;
    if (EffectSeconds > closeDelay)
        setCloseOk(true);
}

Task quiz_result_view_control::QuizResultPopup_Close()
{
    if (!IsCloseOk)
        co_return;
    IsStartDisp = false;
    hidePanel(node());
    co_await seconds(pressDelay);
    stepPlayer()->SetClosePatternFromQuizResult(IsNewCompleteStagePopup);
}

void quiz_result_view_control::setCloseOk(bool ok)
{
    IsCloseOk = ok;
    node("btnClose").setColor(ok ? Theme::blue : Theme::grey);
}

Node& quiz_result_view_control::star(int index) const
{
    // Nodes are numbered from one: index 0 is "Star1".
    return node(QString("Star%1").arg(index + 1));
}

} // namespace velmora
