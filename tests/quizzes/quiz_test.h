/*
 * Opens a stage as a signed-in user and lets tests play quizzes of their own making. A row from
 * quiz() or its two ready-made forms goes to play(), which has the test server answer with it and
 * starts a step; answer() then taps, and drawn() reads the pixels. One counter numbers both
 * quizzes and steps.
 */
#pragma once

#include "course/player/slide_load_control.h"
#include "drive/screen_reader.h"
#include "support/app_test.h"

#include <QQuickWindow>

namespace velmora::test {

/// Plays made-up quizzes in the step player. Reports are accepted, and complete nothing, until a test says otherwise.
class QuizTest : public AppTest {
protected:
    static inline const QString success = "/quiz/complete/success", fail = "/quiz/complete/fail";
    static inline const QString stageCheck = "/stage/complete/check", letters = "/quiz3/get/character";

    // play() sends these as quiz_slide_div and complete_step: "Q" and "0", "R" and "0", "R" and
    // "1".
    enum Mode { Normal, Ranking, Review };

    void SetUp() override
    {
        signIn("--screen 1080x1920");
        run("tap LevelInfoItem1/LevelImage \n wait 1 \n tap Stage_ChildInstance1 \n wait 1");
        for (const QString& path : {success, fail})
            http().answer(path, R"({"result":"OK","data":{"step_complete":"0"}})");
        // The order counts: twoSyllables() names its answers by place, 2 for ㄴ and 4 for ㅁ.
        Rows pad;
        for (const char* letter : {"ㄱ", "ㄴ", "ㅏ", "ㅁ"})
            pad.push_back({{"character_text", letter}, {"character_image", "images/letters/g.png"}});
        answerWith(letters, pad);
    }

    /// An unanswered quiz; `json` holds its own fields.
    Row quiz(int kind, const QString& json = R"({"slide_answer":2})")
    {
        Row row = Row::parse(json);
        // Set after parsing, so these three win over the same fields in `json`, while a given
        // IsCompleteSlide stays.
        row.set("template", QString("2")).set("slide_template", kind).set("slide_detail_seq", ++m_lastId);
        return row.has("IsCompleteSlide") ? row : row.set("IsCompleteSlide", QString("0"));
    }
    Row twoSyllables()
    {
        return quiz(3, R"({"slide_first_char1":"ㅏ","slide_first_connect_pos":"3","slide_answer":2,
                           "slide_second_char1":"ㅜ","slide_second_connect_pos":"1","slide_answer_add":4})");
    }
    Row sentence() { return quiz(6, R"({"slide_desc2":"가 나다","slide_text1":"가나","pronounce2":"다"})"); }

    void play(const Rows& quizzes, Mode mode = Normal, bool lastStep = false)
    {
        answerWith("/slide/get/list", quizzes);
        // quiz_count stays "1" however many quizzes are played.
        const Row step{{"step_seq", QString::number(++m_lastId)},
                       {"quiz_count", "1"},
                       {"quiz_slide_div", mode == Normal ? "Q" : "R"},
                       {"complete_step", mode == Review ? "1" : "0"}};
        hidePanel("StageDetailView");
        stepPlayer()->GetStartSlideData_List({.level_seq = "1", .stage_seq = "1", .step = step, .isLast = lastStep});
        run("wait 2");
    }

    /// Taps each in turn, and waits until whatever the last one began is over.
    void answer(const QStringList& taps)
    {
        for (const QString& path : taps)
            run("tap " + path + "\n wait 0.5");
        run("wait 2.5");
    }

    /// What the screen shows where the node is.
    QImage drawn(const QString& path)
    {
        // The cut comes from the whole window, so it also holds whatever lies over the node.
        const QRect place = drive::shownRect(onScreen(path)).toRect();
        return driver().engine().window().grabWindow().copy(place);
    }

    // No rows give an empty list, which is still an "OK" answer.
    void answerWith(const QString& path, const Rows& rows)
    {
        QStringList objects;
        for (const Row& row : rows)
            objects << row.toJson();
        http().answer(path, (R"({"result":"OK","data":[)" + objects.join(',') + "]}").toUtf8());
    }

private:
    // Each test has its own fixture, so numbering starts again at 901.
    int m_lastId = 900;
};

} // namespace velmora::test
