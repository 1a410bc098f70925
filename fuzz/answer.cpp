// A server's answer as the client takes it: the envelope, then every field of its rows read as each kind.

#include "core/server.h"
#include "support.h"

#include <cstdlib>

namespace {

using namespace velmora;

/// The fields that the screens read most, and the lists they hold.
const char* const fields[] = {
    "result",    "data",     "access_token", "user_seq",     "version",     "list", "slide_template",
    "stage_seq", "step_seq", "good_count",   "total_amount", "create_date", ""};

void readAll(const Row& row, int depth)
{
    if (depth == 0)
        return;
    for (const char* field : fields) {
        (void)row.has(field);
        (void)row.isEmptyList(field);
        (void)row.text(field);
        (void)row.number(field);
        (void)row.real(field);
        (void)row.flag(field);
        readAll(row.row(field), depth - 1);
        for (const Row& inner : row.rows(field))
            readAll(inner, depth - 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::setUp(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto [status, body] = fuzz::choose(data, size, 2);
    const Answer answer(QString::fromUtf8(body), status == 0 ? 200 : 500);
    (void)answer.ok();
    (void)answer.result();
    readAll(answer.json(), 4);
    readAll(answer.data(), 4);
    for (const Row& row : answer.rows())
        readAll(row, 3);

    // What the app writes of a row, it must read back as it was.
    const QString written = answer.json().toJson();
    if (Row::parse(written).toJson() != written)
        std::abort();
    return 0;
}
