#pragma once

#include "core/sound.h"
#include "widgets/controller.h"

/// What the phrase list, the practice summary and the word list share: rows built on SentenceRow.qml.
namespace velmora {

struct Sentence {
    QString hangul;
    QString reading;
    QString meaning;
};

/// The y of a row's meaning line, which moves up when the learner has switched readings off.
struct MeaningLine {
    qreal withReading = 70;
    qreal withoutReading = 100;
};

/// For a row whose `meaningOrigin` is its middle.
inline constexpr MeaningLine centredMeaningLine{.withReading = -80, .withoutReading = -50};

bool readingsHidden();
void showSentence(Node& row, const Sentence& sentence, MeaningLine meaningLine = {});

/// Plays the sounds of a list's rows, one at a time: a tap during a sound is dropped.
class RowSpeaker : public Component {
public:
    /// Makes `button` play a file at "Normal" or "Slow" speed. Without a name the button is hidden.
    void offer(Node& button, const QString& voice_name, const QString& speed = "Normal");
    /// The same for the learner's recording of a voice-practice slide, if this device holds one.
    void offerRecording(Node& button, const QString& slide_detail_seq);

private:
    void onClick_btnVoice1(Node& button, const QString& voice_name, const QString& speed = "Normal");
    bool IsVoicePlayCompleted() const { return !m_playing.isRunning(); }

    AudioSource m_audio;
    Step m_playing;
};

} // namespace velmora
