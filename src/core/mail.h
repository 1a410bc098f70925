#pragma once

#include <QString>

/// Links that open a prepared message in the system's mail program.
namespace velmora {

QString mailLink(const QString& recipient, const QString& subject, const QString& body);

/// The support desk gets two kinds of mail, which space the block of device facts differently.
enum class SupportTopic { Question, Feedback };

/// A mail to the edition's support address that names the learner and ends with the facts of this device.
QString supportMailLink(SupportTopic topic);

} // namespace velmora
