/*
 * Builds mailto links, and on top of them the support mail, whose body is a translated text
 * followed by a block of device facts.
 */
#include "core/mail.h"

#include "core/edition.h"
#include "core/language_text.h"
#include "core/stored_values.h"
#include "core/text.h"
#include "platform/services.h"

namespace velmora {

// Only the subject and the body are escaped; the recipient goes in as given.
QString mailLink(const QString& recipient, const QString& subject, const QString& body)
{
    return "mailto:" + recipient + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(body);
}

QString supportMailLink(SupportTopic topic)
{
    using LanguageText::GetDisplayText;
    const platform::Device& device = *platform::services().device;
    const QString rule(33, '*');
    QStringList lines{
        rule,
        "Device   : " + device.model(),
        "OS       : " + device.systemDescription(),
        "Ver      : " + device.applicationVersion(),
        "Language : " + device.systemLanguage(),
        rule,
    };
    // A question has the blank line before the first rule, feedback at index 5, between the
    // language and the closing rule.
    const qsizetype blankLine = topic == SupportTopic::Question ? 0 : lines.size() - 1;
    lines.insert(blankLine, QString());
    return mailLink(AppConst::GetCSEMail(), GetDisplayText("M004") + CommonUtility::GetUserName(),
                    GetDisplayText("M005") + lines.join('\n') + '\n');
}

} // namespace velmora
