// A server's answer as the client takes it: the envelope, then every field of its rows read as each kind.

#include "core/server.h"
#include "support.h"

#include <cstdlib>

namespace {

using namespace velmora;

/// Fields that the screens read, and the two that hold the lists below them.
const char* const fields[] = {"result",         "access_token", "user_seq", "version",
                              "slide_template", "stage_seq",    "step_seq", "good_count",
                              "total_amount",   "create_date",  ""};
const char* const lists[] = {"data", "list"};

/// Reads each field as each kind, and the rows below it as far as `depth` goes.
void readAll(const Row& row, int depth)
{
    for (const char* field : fields) {
        (void)row.has(field);
        (void)row.text(field);
        (void)row.number(field);
        (void)row.real(field);
        (void)row.flag(field);
    }
    if (depth == 0)
        return;
    for (const char* list : lists) {
        (void)row.isEmptyList(list);
        readAll(row.row(list), depth - 1);
        for (const Row& inner : row.rows(list))
            readAll(inner, depth - 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto [status, body] = fuzz::choose(data, size, 2);
    const Answer answer(QString::fromUtf8(body), status == 0 ? 200 : 500);
    (void)answer.ok();
    (void)answer.result();
    readAll(answer.json(), 3);
    readAll(answer.data(), 2);

    // What the app writes of a row, it must read back as it was.
    const QString written = answer.json().toJson();
    if (Row::parse(written).toJson() != written)
        std::abort();
    return 0;
}
