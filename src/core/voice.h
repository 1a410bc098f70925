#pragma once

#include "core/pictures.h"
#include "core/sound.h"

/// Playing the teacher's and the learner's voice.
///
/// While a voice loads and plays, its `AudioButton` (which may be `{}`) takes no taps and the pictures below it turn
/// into spinners. `callback` runs when the sound has ended or was stopped, and also when there was nothing to play.
namespace velmora::CommonUtility {

/// Plays a file of the content host, or a recording given by its full path in the cache folder:
/// `start(AudioSourceDownload(row.text("voice_name1"), m_audio, node("btnVoice1")))`.
/// `SpeakSpeed` is "Normal" or "Slow".
engine::Task AudioSourceDownload(QString name, AudioSource AudioObject, engine::NodeRef AudioButton = {},
                                 onComplete callback = {}, QString SpeakSpeed = "Normal");

/// Plays the learner's own recording. After five seconds the button comes back and `callback` runs, even if the sound
/// goes on. Without a recording `callback` runs at once.
engine::Task MyVoiceDownloadSpeack(QString SoundPath, AudioSource AudioObject, engine::NodeRef AudioButton = {},
                                   onComplete callback = {});

/// Silences the voice that speaks and any that is on its way, as the learner leaves the page that asked for them.
void stopVoices();

/// True when the player is silent.
bool IsVoicePlayingCheck(const AudioSource& AudioObject);

} // namespace velmora::CommonUtility
