/*
 * Lays out a sentence row and gives its buttons their sounds. The layout depends on the stored
 * setting for readings, while one RowSpeaker serves a whole list and lets a single sound run at a
 * time.
 */
#include "slides/lists/sentence_rows.h"

#include "core/stored_values.h"
#include "core/voice.h"
#include "course/player/page.h"
#include "slides/voice/recording.h"

#include <QFile>

namespace velmora {

bool readingsHidden()
{
    return CommonUtility::GetKatakanaHidden() == "Y";
}

void showSentence(Node& row, const Sentence& sentence, MeaningLine meaningLine)
{
    constexpr qreal hangulWithoutReading = 50;
    const bool hidden = readingsHidden();

    Node& reading = row.child("voice_kana");
    reading.setText(sentence.reading);
    reading.setShown(!hidden);

    Node& hangul = row.child("voice_hangul");
    hangul.setText(sentence.hangul);
    // With the reading hidden, the two remaining lines are shifted to use its space: this one from
    // 0 to 50, the meaning by 30, for example from 70 to 100.
    hangul.setPosY(hidden ? hangulWithoutReading : 0);

    Node& meaning = row.child("voice_japanese");
    meaning.setText(sentence.meaning);
    meaning.setPosY(hidden ? meaningLine.withoutReading : meaningLine.withReading);
}

void RowSpeaker::offer(Node& button, const QString& voice_name, const QString& speed)
{
    button.setShown(!voice_name.isEmpty());
    button.onRelease([this, voice_name, speed](Node& tapped) { onClick_btnVoice1(tapped, voice_name, speed); });
}

void RowSpeaker::offerRecording(Node& button, const QString& slide_detail_seq)
{
    const QString path = recordingPath(voicePracticeKind, slide_detail_seq);
    // Visibility is decided when the row is filled, so a recording made later appears only after
    // the row is filled again.
    button.setShown(QFile::exists(path));
    button.onRelease([this, path](Node& tapped) {
        // A failed attempt since the row was drawn has deleted the file; it must not be asked of the content host.
        if (QFile::exists(path))
            onClick_btnVoice1(tapped, path);
        else
            tapped.setShown(false);
    });
}

void RowSpeaker::onClick_btnVoice1(Node& button, const QString& voice_name, const QString& speed)
{
    // m_playing is shared by all rows, so while the sound of one button runs, a tap on any other
    // is dropped too, before its press effect.
    if (!IsVoicePlayCompleted())
        return;
    playPress(button);
    m_playing = start(CommonUtility::AudioSourceDownload(voice_name, m_audio, button, {}, speed));
}

} // namespace velmora
