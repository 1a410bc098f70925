/*
 * Reads JSON objects into rows and checks the conversions between field types, the handling of
 * unusable text and the difference between copying a row and editing it. None of the conversions
 * fails outright: a field that does not fit gives an empty text, 0, false or an empty row.
 */
#include "core/row.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(Row, ReadsAnyFieldAsAnyType)
{
    const struct {
        const char* json;
        QString text;
        int number;
        bool flag;
    } cases[] = {
        {R"("12")", "12", 12, false},  {"1", "1", 1, true},
        {"-7.9", "-7.9", -7, false},   {"1000000.0", "1000000", 1000000, false},
        {R"("Y")", "Y", 0, true},      {"true", "", 0, true},
        {R"("nan")", "nan", 0, false}, {"99999999999", "99999999999", INT_MAX, false},
        {"null", "", 0, false},        {"[1]", "", 0, false},
    };
    // Numbers lose their fraction towards zero, so -7.9 gives -7, and 99999999999 is held at
    // INT_MAX while its text stays whole. "nan" is plain text and gives 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const Row row = Row::parse(QString(R"({"field":%1})").arg(c.json));
        EXPECT_EQ(row.text("field"), c.text);
        EXPECT_EQ(row.number("field"), c.number);
        EXPECT_EQ(row.flag("field"), c.flag);
        EXPECT_TRUE(row.row("field").isEmpty());
        EXPECT_TRUE(row.rows("field").empty());
    }
}

TEST(Row, TextThatIsNoObjectGivesAnEmptyRow)
{
    for (const char* text : {"", "<html>", "[{}]", "12", R"({"cut":"of)"})
        EXPECT_TRUE(Row::parse(text).isEmpty()) << text;
}

TEST(Row, NestingBeyondSixtyFourLevelsGivesAnEmptyRow)
{
    const auto nested = [](int levels) {
        // The object itself is one level, so levels - 1 brackets are added: 63 of them reach the
        // permitted 64.
        return R"({"result":"OK","data":)" + QString(levels - 1, '[') + QString(levels - 1, ']') + "}";
    };
    EXPECT_EQ(Row::parse(nested(64)).text("result"), "OK");
    for (const int levels : {65, 50000})
        EXPECT_TRUE(Row::parse(nested(levels)).isEmpty()) << levels;
}

TEST(Row, ACopyIsACopyAndOnlyAnEditChangesTheKeptRow)
{
    Row kept{{"z", "한"}, {"a", "\""}};
    const Row before = kept;
    // This changes a temporary copy, so "copy" is missing from the result. Both RowEdit objects
    // write to kept itself, and new fields go to the end in the order they were set.
    Row(kept).set("copy", 1);
    RowEdit edit(kept);
    RowEdit secondEdit = edit;
    edit.set("edit", 2);
    secondEdit.set("second", 3);
    Row afterwards = kept;
    afterwards.set("later", 4);

    EXPECT_EQ(kept.toJson(), R"({"z":"한","a":"\"","edit":2,"second":3})");
    EXPECT_EQ(edit->toJson(), kept.toJson());
    EXPECT_EQ(before.toJson(), R"({"z":"한","a":"\""})");
}
