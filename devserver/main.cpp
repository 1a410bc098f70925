/*
 * Turns the command line into options, builds the server and serves until a signal or a socket
 * failure ends the process. Usage mistakes exit with status 2, so their handler stands before the
 * general one, which would catch them too.
 */
#include <csignal>
#include <iostream>

#include "http_server.h"
#include "options.h"

namespace {

int fail(const std::exception& error, int status)
{
    std::cerr << "velmora-devserver: " << error.what() << '\n';
    return status;
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace devserver;

    // Every request is committed before it is answered, so there is nothing to wind down.
    for (const int signal : {SIGTERM, SIGINT})
        std::signal(signal, [](int) { std::_Exit(EXIT_SUCCESS); });

    try {
        const Options options = parseOptions({argv + 1, argv + argc});
        if (options.help) {
            std::cout << usage();
            return EXIT_SUCCESS;
        }
        HttpServer server(options);
        // endl flushes, so a parent process reading a pipe sees the address before run() blocks.
        std::cout << "listening on " << server.url() << std::endl;
        return server.run() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const UsageError& error) {
        return fail(error, 2);
    } catch (const std::exception& error) {
        return fail(error, EXIT_FAILURE);
    }
}
