/*
 * Runs the speech-to-text, text-to-speech and raw web clients against a small HTTP server inside
 * the test process, then checks how clips are saved as wav and trimmed. The fixture starts the app
 * with that server's address and stores a six-byte recording. A test sets the answer with reply,
 * runs a client to its end through call or finish, and compares both what the client reports and
 * what the server received. The answer must be set before the client runs, and a closed server
 * stays closed for the rest of a test, so those checks come last.
 */
#include "core/app_const.h"
#include "core/cache_folder.h"
#include "listening/speech/hwr_web_handler.h"
#include "listening/speech/speech_clients.h"
#include "listening/speech/upload.h"
#include "listening/speech/voice_wav_utlity.h"
#include "support/app_test.h"
#include "support/loopback_server.h"

#include <QtEndian>

namespace velmora::test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::Pair;

// The server is a member, so it exists before SetUp passes its address to launch; the same holds
// for the bytes that SetUp writes to the recording.
class SpeechTest : public AppTest {
protected:
    void SetUp() override
    {
        launch("--server " + server.url());
        loadScene({});
        AppConst::WITAI_SPEECH_TO_TEXT_KEY = "wit-token";
        recording = cachePath("recording.wav");
        writeFile(recording, wav);
    }

    void reply(int status, const QByteArray& body, const QByteArray& headers = {})
    {
        server.reply = LoopbackServer::answer(status, body, headers);
    }

    // Runs the task as a step of a component under the engine's overlay and lets 0.1 seconds pass.
    // The assertion leaves only this helper, so a task that is still running is reported while the
    // test itself goes on.
    void finish(Task task)
    {
        const Step step = (new Node(&driver().engine().overlay()))->ensure<Component>().start(std::move(task));
        driver().wait(0.1);
        ASSERT_FALSE(step.isRunning());
    }

    /// What a client calls back with.
    template <class Client, class... Args>
    std::pair<QString, int> call(Client client, const Args&... args)
    {
        // Collecting the calls in a list tells a missing callback from a repeated one. With none
        // at all, at(0) throws instead of reading past the end.
        std::vector<std::pair<QString, int>> calls;
        finish(client(args..., [&](const QString& result, int status) { calls.emplace_back(result, status); }));
        EXPECT_EQ(calls.size(), 1U);
        return calls.at(0);
    }

    LoopbackServer server;
    // The length is given because the bytes contain a zero: taken as a plain C string the
    // recording would end after "RIFF".
    const QByteArray wav{"RIFF\0\xff", 6};
    QString recording;
};

TEST_F(SpeechTest, SpeechToTextSendsTheWholeFileWithTheExpectedSentence)
{
    reply(200, R"({"results":[]})");
    // The sentence carries its own quotation marks, so the body below also proves that they are
    // escaped in the JSON.
    EXPECT_THAT(call(GoogleSpeechTextAPI::SpeechText, recording, "\"안녕\""), Pair(R"({"results":[]})", 200));

    EXPECT_EQ(server.requestLine(), "POST /v1/speech:recognize");
    EXPECT_EQ(server.header("X-Goog-Api-Key"), AppConst::GOOLE_SPEECH_TO_TEXT_KEY.toUtf8());
    EXPECT_EQ(server.header("Content-Type"), "application/json; charset=utf-8");
    // "UklGRgD/" is Base64 for all six bytes of the recording. A reader that stopped at the zero
    // byte would have sent "UklGRg==" instead.
    EXPECT_EQ(server.body(), R"({"config":{"encoding":"LINEAR16","sampleRateHertz":16000,)"
                             R"("speechContexts":{"phrases":["\"안녕\""]},"languageCode":"ko-KR",)"
                             R"("enableWordTimeOffsets":false},"audio":{"content":"UklGRgD/"}})");
}

TEST_F(SpeechTest, AGoogleErrorTakesItsStatusFromTheStatusHeader)
{
    // Each answer is really a 403, yet none of the cases reports that. The code counts when it is
    // the second word, as in "HTTP/1.1 400 Bad"; in "400 Bad" the second word is no number and
    // gives 0, and without the header the status is 500.
    const std::pair<QByteArray, int> cases[] = {
        {"STATUS: HTTP/1.1 400 Bad\r\n", 400}, {"STATUS: 400 Bad\r\n", 0}, {"STATUS: a b c\r\n", 0}, {"", 500}};
    for (const auto& [header, status] : cases) {
        reply(403, "refused", header);
        EXPECT_THAT(call(GoogleSpeechTextAPI::SpeechText, recording, ""), Pair("refused", status)) << header.data();
    }

    // Where there is no error text to pass on, the client has to supply a text of its own,
    // together with status 500.
    const auto explained = Pair(testing::Ne(""), 500);
    reply(403, "");
    EXPECT_THAT(call(GoogleSpeechTextAPI::SpeechText, recording, ""), explained);
    // The server would answer this one with success, so the failure can come only from the
    // recording that does not exist.
    reply(200, "{}");
    EXPECT_THAT(call(GoogleSpeechTextAPI::SpeechText, recording + ".gone", ""), explained);
    server.close();
    EXPECT_THAT(call(GoogleSpeechTextAPI::SpeechText, recording, ""), explained);
}

TEST_F(SpeechTest, TextToSpeechStoresOnlySoundThatCame)
{
    const QString file = cachePath("audio/spoken.mp3");
    const auto speak = [&](const QString& path) { return call(GoogleTextSpeechAPI::TextSpeech, "네", path, "0.8"); };

    // An answer without audioContent is still handed on with its status 200, but must not leave an
    // empty file behind. This runs before anything else has created the file.
    reply(200, "{}");
    EXPECT_THAT(speak(file), Pair("{}", 200));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(server.requestLine(), "POST /v1beta1/text:synthesize");
    EXPECT_EQ(server.header("X-Goog-Api-Key"), AppConst::GOOLE_TEXT_TO_SPEECH_KEY.toUtf8());
    EXPECT_EQ(server.body(), R"({"input":{"text":"네"},)"
                             R"("voice":{"languageCode":"ko-KR","name":"ko-KR-Standard-A","ssmlGender":"FEMALE"},)"
                             R"("audioConfig":{"audioEncoding":"MP3","volumeGainDb":"16","speakingRate":"0.8"}})");

    // The old content is longer than the three bytes that "bXAz" decodes to, so a write that did
    // not cut the file first would leave a tail after "mp3".
    writeFile(file, "an older and longer sound");
    reply(200, R"({"audioContent":"bXAz"})");
    EXPECT_THAT(speak(file), Pair(_, 200));
    EXPECT_EQ(speech::readFile(file), "mp3");
    // The parent of this path is a regular file, so the sound arrives but cannot be stored, which
    // turns the status into 500.
    EXPECT_THAT(speak(file + "/below-a-file.mp3"), Pair(_, 500));
}

TEST_F(SpeechTest, WitGivesTheTextThatWasHeard)
{
    // "text" wins over "_text", which is used only when the first is absent. An unreadable body
    // counts as nothing heard with status 200, while a 400 gives no text even though its body has
    // one, and is reported as 500.
    const std::tuple<int, QByteArray, QString, int> cases[] = {{200, R"({"text":"네","_text":"old"})", "네", 200},
                                                               {200, R"({"_text":"old"})", "old", 200},
                                                               {200, "no JSON", "", 200},
                                                               {400, R"({"text":"네"})", "", 500}};
    for (const auto& [status, body, heard, reported] : cases) {
        reply(status, body);
        EXPECT_THAT(call(WitAISpeechTextAPI::Post, recording, ""), Pair(heard, reported)) << body.data();
    }
    EXPECT_EQ(server.requestLine(), "POST /speech?v=20220622");
    EXPECT_EQ(server.header("Authorization"), "Bearer wit-token");
    EXPECT_EQ(server.header("Content-Type"), "audio/wav");
    EXPECT_EQ(server.body(), wav);
}

TEST_F(SpeechTest, TheWebHandlerGetsPostsAndForgetsAnAnswerOnFailure)
{
    HwrWebHandler handler;
    handler.SetUrl(server.url() + "/here");
    handler.SetBasicAuthorization("zoë", "pw");
    reply(201, "받음", "Content-Type: text/plain; charset=utf-8\r\nSet-Cookie: a=1\r\nSet-Cookie: b=2\r\n");
    finish(handler.CoSendRequest());
    EXPECT_EQ(server.requestLine(), "GET /here");
    // This is "zoë:pw" with ë as the single Latin-1 byte EB; in UTF-8 it would take two bytes and
    // the text would differ.
    EXPECT_EQ(server.header("Authorization"), "Basic em/rOnB3");
    EXPECT_EQ(handler.GetResponseCode(), 201);
    // The charset is dropped from the type, though the Korean body on the next line still has to
    // be decoded properly.
    EXPECT_EQ(handler.GetResponseContentType(), "text/plain");
    EXPECT_EQ(handler.GetResponseText(), "받음");
    // Repeated headers each keep their own line, joined to the value by a full-width colon, not
    // the ASCII one.
    EXPECT_TRUE(handler.GetResponseHeader().contains("Set-Cookie：a=1\nSet-Cookie：b=2\n"));

    // The same handler is reused: switching to a posted file also replaces the basic authorization
    // with the Wit token.
    handler.SetMethodPost(recording, "audio/wav");
    finish(handler.CoSendRequest());
    EXPECT_EQ(server.requestLine(), "POST /here");
    EXPECT_EQ(server.header("Authorization"), "Bearer wit-token");
    EXPECT_EQ(server.header("Content-Type"), "audio/wav");
    EXPECT_EQ(server.body(), wav);

    server.close();
    finish(handler.CoSendRequest());
    // The handler still held 201 and a text from the earlier answers; a failed request has to
    // clear both.
    EXPECT_EQ(handler.GetResponseCode(), 0);
    EXPECT_EQ(handler.GetResponseText(), "");
}

TEST_F(SpeechTest, SavedSamplesAreCutTowardZeroAndClamped)
{
    const QString data = platform::services().folders->data();
    const platform::Clip stereo{.samples = {0.5F, -0.5F, 1.5F, -2.0F}, .channels = 2, .rate = 16000};
    ASSERT_TRUE(VoiceWavUtlity::Save("takes/one", stereo));

    const QByteArray file = speech::readFile(data + "/takes/one.wav").value();
    std::array<qint16, 4> samples{};
    ASSERT_EQ(file.size(), qsizetype(VoiceWavUtlity::HEADER_SIZE + sizeof samples));
    qFromLittleEndian<qint16>(file.data() + VoiceWavUtlity::HEADER_SIZE, samples.size(), samples.data());
    // Samples are scaled by 32767: 0.5 gives 16383.5, cut to 16383, and -0.5 gives -16383, where
    // rounding down would give -16384. 1.5 and -2.0 are clamped to 1 and -1 first, so the lowest
    // value is -32767.
    EXPECT_THAT(samples, ElementsAre(16383, -16383, 32767, -32767));
    EXPECT_EQ(platform::loadClip(data + "/takes/one.wav").value().frames(), 2);

    // An extension in capitals is recognised, so no second one is added.
    EXPECT_TRUE(VoiceWavUtlity::Save("LOUD.WAV", stereo) && QFile::exists(data + "/LOUD.WAV"));
    // Three names that must be refused: one climbs out of the data folder, one is a sibling whose
    // path merely begins with the same characters, and one lies below the file saved just above.
    for (const QString& name : {QString("../out"), data + "-beside/out", QString("LOUD.WAV/below-a-file")})
        EXPECT_FALSE(VoiceWavUtlity::Save(name, stereo)) << qPrintable(name);
}

TEST(TrimSilence, KeepsATenthOfASecondAroundTheSound)
{
    constexpr int rate = 16000;
    struct Case {
        int channels, frames, firstLoud, lastLoud, kept, keptBefore;
    };
    // At 16000 frames a second the margin is 1600 frames. Loud frames 16000 and 20000 therefore
    // keep 14400 up to, but not including, 21600, which is 7200 frames. In the last case both
    // margins are cut short by the clip's ends, and 7999 of its 8000 frames remain.
    const Case cases[] = {{1, 48000, 16000, 20000, 1600 + 4000 + 1600, 1600},
                          {2, 48000, 16000, 20000, 1600 + 4000 + 1600, 1600},
                          {1, 8000, 100, 7900, 7999, 100}};
    for (const Case& c : cases) {
        // The background equals the threshold exactly and must still count as silence.
        std::vector<float> samples(size_t(c.frames) * c.channels, 0.01F);
        for (const int frame : {c.firstLoud, c.lastLoud})
            samples[(frame + 1) * c.channels - 1] = -0.5F; // on the last channel only
        const platform::Clip clip = VoiceWavUtlity::TrimSilence(samples, 0.01F, c.channels, rate).value();
        EXPECT_EQ(clip.samples.size(), size_t(c.kept) * c.channels);
        // Picks the last channel of the first loud frame: with two channels and 1600 frames before
        // it, that is sample 3201.
        EXPECT_EQ(clip.samples.at((c.keptBefore + 1) * c.channels - 1), -0.5F);
    }
    // A clip without any loud frame is not refused but shortened to 1599 frames; only an empty one
    // gives no value.
    EXPECT_EQ(VoiceWavUtlity::TrimSilence(std::vector<float>(rate), 0.01F, 1, rate).value().frames(), 1599);
    EXPECT_FALSE(VoiceWavUtlity::TrimSilence({}, 0.01F, 1, rate));
}

} // namespace
} // namespace velmora::test
