/*
 * Checks the helpers that turn text, counts and dates into what a learner reads. Two groups lean
 * on shared state: the stage count lives as text in AppConst, where UpdateCompleteStageCount
 * rewrites it, and the age of a date is measured against the installed clock.
 */
#include "core/app_const.h"
#include "core/caches.h"
#include "core/counts.h"
#include "core/dates.h"
#include "core/text.h"
#include "engine/clock.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::CommonUtility;

TEST(Text, PreparesServerTextForAQuiz)
{
    EXPECT_EQ(InsertZeroWidthSpace(R"(사과（sagwa）\r\napple)"), "사과\n(sagwa)\napple");
    // One aa, as matches do not overlap, plus two written-out line breaks; the empty pattern adds
    // nothing.
    EXPECT_EQ(CountOf(R"(aaa\n\n)", {"aa", "\\n", ""}), 3);
}

TEST(Text, EscapesForLinksAndGroupsDigits)
{
    EXPECT_EQ(escapeForQuery("a b+c&가"), "a+b%2bc%26%ea%b0%80");
    EXPECT_EQ(MyEscapeURL("(A b)*\n"), "(A%20b)*%0a");
    // The group separator may differ by locale, so whatever is not a digit is read as a comma.
    EXPECT_EQ(groupDigits(1234566.6).replace(QRegularExpression("\\D"), ","), "1,234,567");
    EXPECT_EQ(groupDigits(qQNaN()), "0");
    EXPECT_TRUE(QRegularExpression("^[A-Za-z]{6}\\d\\d$").match(RandomNickName()).hasMatch());
}

TEST(Text, CountsOnlyWhatShowsBetweenBlanksAndInvisibleMarksAtTheEnds)
{
    const struct {
        QString typed, visible;
    } cases[] = {
        {"", ""},
        {" \t\r\n\n", ""},
        {"\u200B\u200B\u200B\u200B", ""},                 // zero-width spaces
        {"\uFEFF\u200D\u2060\u00AD\u200E", ""},           // BOM, joiner, soft hyphen, direction
        {"\u3164\u115F\uFFA0", ""},                       // Hangul fillers
        {QString::fromUcs4(U"\U000E0020\U000E007F"), ""}, // tags, beyond 16 bits
        {"\u3000\u00A0 Mina\u2028\u200C", "Mina"},
        {"\u200Ba\u200B b\u200B", "a\u200B b"}, // inner marks count
        {"😀\n", "😀"},
        {QString(u'\xD83D') + "x", QString(u'\xD83D') + "x"}, // a lone surrogate is not a blank
    };
    for (const auto& c : cases)
        EXPECT_EQ(visiblePart(c.typed), c.visible) << "case " << &c - cases;
    EXPECT_TRUE(hasVisibleLength(u"\n가나다라\u200B", 4, 4));
    EXPECT_FALSE(hasVisibleLength(u"\u200B\u200B\u200B\u200B", 1, 10));
}

TEST(Counts, StayAtTheLimitOfTheirType)
{
    const auto digits = [](double value) { return groupDigits(value).remove(QRegularExpression("[^-\\d]")); };
    // This is 2^63 - 1024, the largest double below 2^63; the integer limit 2^63 - 1 has no double
    // of its own and would round up out of range.
    EXPECT_EQ(digits(1e22), "9223372036854774784");
    EXPECT_EQ(digits(-1e22), "-9223372036854774784");
    EXPECT_EQ(digits(2147483647.4), "2147483647");

    for (const auto& [stored, counted] : {std::pair{"", "1"}, {"41", "42"}, {"2147483647", "2147483647"}}) {
        AppConst::STAGE_COMPLETE_COUNT = stored;
        UpdateCompleteStageCount();
        EXPECT_EQ(AppConst::STAGE_COMPLETE_COUNT, counted);
    }

    constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    static_assert(sumOf(most, 1) == most && sumOf(least, -1) == least && sumOf(most, least) == -1);
    static_assert(sumOf(2, 3) == 5);
}

TEST(Dates, TellsHowOldAServerDateIs)
{
    // Now is noon, and the clock is declared before its installer so that it outlives it.
    const engine::VirtualClock clock(QDateTime({2026, 1, 10}, {12, 0}));
    const engine::ScopedClock installed(clock);
    // Units are rounded down: 90 minutes are one hour. Exactly 24 hours make a day and end the
    // newness, while 1.5 seconds less still gives 23 hours. A date ahead of now counts as just
    // now, and an impossible one gives no age.
    const struct {
        const char* date;
        QString age;
        bool isNew;
    } cases[] = {
        {"2026/01/09 11:00:00", "1 日前", false},
        {"2026-01-09 12:00:00", "1 日前", false},
        {"2026-01-09T12:00:01.5", "23 時間前", true},
        {"2026/1/10 10:30", "1 時間前", true},
        {"20260110115800", "2 分前", true},
        {"2026/01/10 11:59:30", "たった今", true},
        {"2026/02/01", "たった今", true},
        {"20260101", "9 日前", false},
        {"2026/02/30", "", false},
        {"2026/01/10 25:00", "", false},
        {"soon", "", false},
        {"", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetMakeTime(c.date), c.age) << c.date;
        EXPECT_EQ(IsNew(c.date), c.isNew) << c.date;
    }
}
