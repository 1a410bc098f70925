// A text from a server or a user, prepared and laid out as a label lays it out: escapes, the quiz questions' breaks,
// links, lines of Japanese, and the ellipsis of a cut text.

#include "core/text.h"
#include "engine/text_block.h"
#include "support.h"

namespace {

using namespace velmora;

/// Beyond the length of a post, as far as the quickness of each input allows.
constexpr int maxLength = 8000;

engine::TextStyle styleOf(uint8_t choice)
{
    engine::TextStyle style;
    style.fontSize = 24 + (choice & 0x1f) * 2;
    style.bold = choice & 0x20;
    style.wrap = !(choice & 0x40);
    style.align = choice & 0x80 ? Qt::AlignLeft : Qt::AlignCenter;
    style.linkPattern = "https?://\\S+";
    return style;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const QString input = fuzz::text(data + 2, size - 2).left(maxLength);
    const QString shown = resolveEscapes(input);
    (void)CommonUtility::InsertZeroWidthSpace(input);
    (void)CommonUtility::CountOf(input, {"\\n", "(", "。"});
    (void)escapeForQuery(input);
    (void)MyEscapeURL(input);

    const qreal width = 100 + data[1] * 4;
    const engine::TextBlock block(shown, styleOf(data[0]), width);
    (void)block.height();
    (void)block.widestLine();
    (void)block.elided(1 + data[1] % 4);
    (void)block.linkAt({width / 2, block.height() / 2});
    return 0;
}
