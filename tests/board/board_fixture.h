#pragma once

#include "core/app_const.h"
#include "core/stored_values.h"
#include "support/app_test.h"
#include "widgets/controller.h"

namespace velmora::test {

inline constexpr int me = 1001, theOperator = 100, someone = 101;

/// A post, a reply or a question: it has the fields of all three.
inline Row entry(int id, int author = someone, const QString& text = "Hello")
{
    Row row{{"board_detail", text}, {"reply_detail", text},   {"question_detail", text},
            {"reply_type", "B"},    {"question_status", "3"}, {"user_name", "Mina"}};
    for (const char* key : {"user_board_seq", "user_board_reply_seq", "user_question_seq"})
        row.set(key, id);
    return row.set("user_seq", author).set("reply_count", 0);
}

inline Rows entries(int firstId, int count)
{
    Rows rows;
    for (int id = firstId; id < firstId + count; ++id)
        rows.push_back(entry(id, someone, QString::number(id)));
    return rows;
}

class BoardFixture : public AppTest {
protected:
    static inline const QString posts = "/board/get/list", replies = "/v2/boardreply/get/list",
                                questions = "/question/get/list";

    void SetUp() override
    {
        signIn();
        AppConst::USER_NAME_CHANGE_POPUP = "N";
    }

    void serve(const QString& path, const Rows& rows)
    {
        QStringList data;
        for (const Row& row : rows)
            data << row.toJson();
        http().answer(path, R"({"result":"OK","data":[)" + data.join(',').toUtf8() + "]}");
    }

    /// Scrolls a node of the list into view, taps it and waits for what follows.
    void press(Node& button)
    {
        sceneNode("SceneControl/ScrollView").get<ScrollView>().reveal(button);
        run("wait 0.1");
        driver().touch(button.mapToScene(button.boundingRect().center()));
        run("wait 0.5");
    }

    /// The rows of a container, without its "btnMore".
    static std::vector<Node*> rowsOf(const QString& container)
    {
        std::vector<Node*> rows = sceneNode(container).childNodes();
        rows.pop_back();
        return rows;
    }

    /// The last request to `path` as "key=value ...", in the order sent and without the token's value.
    QString lastSent(const QString& path)
    {
        const Rows sent = http().sent(path);
        if (sent.empty())
            return "nothing";
        return Row(sent.back())
            .set("access_token", "*")
            .toJson()
            .remove(QRegularExpression("[{}\"]"))
            .replace(':', '=')
            .replace(',', ' ');
    }

    QString notice() { return text("WindowConfirmPopUp/WindowsMessage"); }
    QString question() { return text("WindowOkCancelPopUp/WindowsMessage"); }
};

} // namespace velmora::test
