#pragma once

#include "engine/task.h"

#include <QString>

#include <functional>

/// Clients of the outside speech services. Their hosts and keys are configuration (core/edition.h).
/// Each is a step that calls back exactly once; a file that cannot be read or written gives status 500.
namespace velmora {

using SpeechCallback = std::function<void(const QString& result, int httpstatus)>;

namespace GoogleSpeechTextAPI {

using onComplete = SpeechCallback;

/// Has a recording (WAV, 16-bit PCM at 16000 Hz) recognised, with the expected sentence as a hint.
/// The result is the service's answer, or the error text when there is none.
engine::Task SpeechText(QString SoundFilePath, QString OriginalVoiceText, onComplete callback);

/// The number in a status line such as "HTTP/1.1 400 Bad Request"; 0 when the line is anything else.
int parseResponseCode(const QString& statusLine);

} // namespace GoogleSpeechTextAPI

namespace GoogleTextSpeechAPI {

using onComplete = SpeechCallback;
using GoogleSpeechTextAPI::parseResponseCode;

/// Has a Korean text read aloud, and stores the MP3 file before it calls back with the service's answer.
/// An answer without sound leaves the file alone.
engine::Task TextSpeech(QString TextData, QString SoundFilePath, QString SpeakingRate, onComplete callback);

} // namespace GoogleTextSpeechAPI

namespace WitAISpeechTextAPI {

using onComplete = SpeechCallback;

/// Has a WAV file recognised. The result is the text that was heard; any failure gives "" and 500.
/// This service takes no hint, so the expected sentence is not sent.
engine::Task Post(QString SoundFilePath, QString OriginalVoiceText, onComplete callback);

} // namespace WitAISpeechTextAPI
} // namespace velmora
