/*
 * Runs a NetworkHttp client against a small local server and pins down which outcomes count as an
 * answer and which as a network failure. A test sets the server's reply, sends a request through
 * fetch, which drives the Qt event loop until the transfer is done, and then checks the response,
 * what the server received and what lies in the download folder. A reply stays in force until the
 * test sets another, so loops can send several requests against the same one.
 */
#include "platform/desktop/network_http.h"
#include "support/loopback_server.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::chrono_literals;
using velmora::test::LoopbackServer;

// With missing above zero the reply announces that many bytes more than it sends. The body "half"
// with 4 missing is the first half of an 8-byte answer.
QByteArray answer(int status, const QByteArray& body, qsizetype missing = 0)
{
    return LoopbackServer::answer(status, body, "X-Kind: test\r\n", missing);
}

class HttpTest : public ::testing::Test {
protected:
    // ASSERT_TRUE returns from the function it stands in, so this has to return void, and callers
    // read their results from the transfer instead.
    static void runUntil(const std::function<bool()>& condition)
    {
        // The condition is tested before the clock, so one that holds already returns without
        // handling an event. The 10 seconds turn a transfer that never ends into a failed test
        // rather than a hanging one.
        for (const QDeadlineTimer deadline(10s); !condition() && !deadline.hasExpired();)
            QCoreApplication::processEvents();
        ASSERT_TRUE(condition());
    }

    static HttpResponse fetch(Http& client, const HttpRequest& request)
    {
        const auto transfer = client.send(request);
        runUntil([&] { return transfer->done(); });
        // The handle still exists here, so the client has to count itself idle from the end of the
        // transfer and not from the destruction of its handle.
        EXPECT_FALSE(client.busy());
        return transfer->response();
    }

    // A folder that does not exist lists as empty. Listing the folder also finds a partial file
    // under another visible name, which a look at the target alone would miss.
    QStringList downloadedFiles() const { return QDir(folder.filePath("audio")).entryList(QDir::Files); }

    LoopbackServer server;
    // Members are initialised in the order of their declaration, so the server has to stand above
    // its url, and the folder above the target.
    QString url = server.url() + "/path?t=1";
    QTemporaryDir folder;
    // Nothing here creates "audio" below the temporary folder, so a download has to make the
    // folder itself.
    QString target = folder.filePath("audio/a.mp3");
    NetworkHttp http;
};

TEST_F(HttpTest, PostsBodyAndHeadersAndGivesAnyStatusWithItsBody)
{
    for (const int status : {200, 400, 401, 404, 500}) {
        server.reply = answer(status, "the body");
        const auto response =
            fetch(http, {.method = HttpMethod::Post,
                         .url = url,
                         .headers = {{"Content-Type", "application/json"}, {"Transfer-encoding", "chunked"}},
                         .body = "{\"a\":1}"});

        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "the body");
        EXPECT_TRUE(response.headers.contains({"X-Kind", "test"}));
        EXPECT_EQ(server.requestLine(), "POST /path?t=1");
        EXPECT_EQ(server.header("Content-Type"), "application/json");
        // The body goes out as it is, without chunks. A server that believed the chunked header
        // given above would look for chunk sizes in it, so the client has to drop that header.
        EXPECT_EQ(server.header("Transfer-Encoding"), "");
        EXPECT_EQ(server.body(), "{\"a\":1}");
    }
}

TEST_F(HttpTest, WhatIsNotAWholeAnswerIsANetworkFailure)
{
    // Two answers stop 10 bytes short of their announced length, and the third has no status line.
    // A status that did arrive, even 500, does not count when its body is cut.
    for (const QByteArray& broken : {answer(200, "cut", 10), answer(500, "cut", 10), QByteArray("nonsense\r\n\r\n")}) {
        server.reply = broken;
        EXPECT_TRUE(fetch(http, {.url = url}).networkFailure()) << broken.constData();
    }

    NetworkHttp impatient(50ms);
    server.reply = answer(200, "then silence", 10);
    // The connection stays open while 10 bytes are still owed, so it takes the client's own limit
    // of 50 ms to end this transfer.
    server.hangUp = false;
    EXPECT_TRUE(fetch(impatient, {.url = url}).networkFailure());

    server.close();
    // In turn: a server that no longer listens, a file that does exist, so that its scheme must be
    // the reason for the failure, and no address at all.
    for (const QString& address : {url, "file://" + QCoreApplication::applicationFilePath(), QString()}) {
        const auto response = fetch(http, {.url = address});
        EXPECT_TRUE(response.networkFailure() && response.body.isEmpty() && !response.error.isEmpty());
    }
}

// Qt would send a request again when its connection closes before the answer. A GET still may be: it only reads.
TEST_F(HttpTest, APostWhoseAnswerNeverCameIsNotSentAgain)
{
    const HttpRequest post{.method = HttpMethod::Post, .url = url, .body = "{\"a\":1}"};
    for (const bool onAKeptConnection : {false, true}) {
        if (onAKeptConnection) {
            // The length of 2 matches "ok", so this answer is complete although the connection
            // stays open, ready for the next request.
            server.reply = "HTTP/1.1 200 X\r\nContent-Length: 2\r\n\r\nok";
            server.hangUp = false;
            EXPECT_TRUE(fetch(http, post).ok());
        }
        // The request that set up the kept connection must not count.
        server.requests = 0;
        server.reply = {};
        server.hangUp = true;
        EXPECT_TRUE(fetch(http, post).networkFailure());
        EXPECT_EQ(server.requests, 1) << "on a kept connection: " << onAKeptConnection;
    }
}

TEST_F(HttpTest, ARedirectToAnotherOriginIsANetworkFailureAndReachesNobody)
{
    // The second server differs from the first by its port, which is enough to make it another
    // origin.
    LoopbackServer elsewhere;
    elsewhere.reply = answer(200, "taken for the server's");
    // Clients commonly turn a POST into a GET on 301 and 302 but repeat it with its body on 307
    // and 308, which would hand the user_key to the other server.
    for (const int status : {301, 302, 307, 308}) {
        server.reply =
            LoopbackServer::answer(status, {}, "Location: " + elsewhere.url().toUtf8() + "/user/auth/info\r\n");
        for (const HttpMethod method : {HttpMethod::Post, HttpMethod::Get}) {
            const auto response = fetch(http, {.method = method, .url = url, .body = "{\"user_key\":\"k\"}"});
            EXPECT_TRUE(response.networkFailure() && response.body.isEmpty()) << status;
        }
    }
    EXPECT_EQ(elsewhere.requests, 0);
}

TEST_F(HttpTest, ATransferPastItsDeadlineIsANetworkFailureEvenWhileBytesKeepComing)
{
    server.reply = answer(200, "one byte at a time");
    // At 20 ms a byte, the 18 bytes of the body alone take 360 ms. The limit of 200 ms therefore
    // has to cover the whole transfer, not the silence between two bytes.
    server.drip = 20ms;
    const QElapsedTimer clock;
    const auto response = fetch(http, {.url = url, .limits = {.time = 200ms}});
    EXPECT_TRUE(response.networkFailure());
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST_F(HttpTest, AnAnswerBeyondItsSizeLimitIsANetworkFailureAndLeavesNoFile)
{
    const QByteArray body(1000, 'x');
    // Without a Content-Length the client cannot refuse this body in advance and has to count the
    // bytes as they come.
    const QByteArray unannounced = "HTTP/1.1 200 X\r\nConnection: close\r\n\r\n" + body;
    for (const QByteArray& reply : {answer(200, body), answer(404, body), unannounced}) {
        server.reply = reply;
        for (const QString& downloadTo : {QString(), target}) {
            const HttpRequest request{.url = url, .downloadTo = downloadTo, .limits = {.bytes = 999}};
            const auto response = fetch(http, request);
            EXPECT_TRUE(response.networkFailure() && response.body.isEmpty()) << reply.left(15).constData();
            EXPECT_TRUE(downloadedFiles().isEmpty());
        }
        // The limit is inclusive: 1000 bytes pass a limit of 1000 and fail one of 999.
        EXPECT_TRUE(fetch(http, {.url = url, .limits = {.bytes = 1000}}).body == body);
    }
}

TEST_F(HttpTest, ADownloadReachesItsNameOnlyWholeAndWithStatus200)
{
    for (const QByteArray& failed : {answer(404, "not here"), answer(200, "cut", 10)}) {
        server.reply = failed;
        EXPECT_FALSE(fetch(http, {.url = url, .downloadTo = target}).ok());
        EXPECT_TRUE(downloadedFiles().isEmpty());
    }

    // A million bytes, far more than one read is likely to bring, so the pieces have to be put
    // together in order.
    const QByteArray large = QByteArray("0123456789").repeated(100000);
    server.reply = answer(200, large);
    const auto response = fetch(http, {.url = url, .downloadTo = target});
    EXPECT_TRUE(response.ok() && response.body.isEmpty());
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == large);

    // The download above left a file at target, so no folder can be made in its place, and even a
    // whole answer with status 200 fails.
    EXPECT_FALSE(fetch(http, {.url = url, .downloadTo = target + "/below-a-file"}).ok());
}

TEST_F(HttpTest, DestroyingATransferCancelsItAndLeavesNoFile)
{
    server.reply = answer(200, "half", 4);
    server.hangUp = false;
    auto transfer = http.send({.url = url, .downloadTo = target});
    // Comparing exactly is fine, as 4 of 8 bytes is 0.5 without rounding.
    runUntil([&] { return transfer->progress() == 0.5; });
    EXPECT_TRUE(http.busy());
    EXPECT_FALSE(QFile::exists(target));

    transfer.reset();
    // No events are handled after the reset, so the destructor itself has to cancel the transfer
    // and remove what was written.
    EXPECT_FALSE(http.busy());
    EXPECT_TRUE(downloadedFiles().isEmpty());
}

} // namespace
} // namespace platform
