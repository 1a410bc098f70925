/*
 * Parses the command line into Options, starting from the defaults and applying the arguments from
 * left to right. Port, edition and overrides pass through helpers that check their form, and a
 * mistake throws UsageError. Whether an override key exists is left to Catalog, which knows the
 * fields.
 */
#include "options.h"

#include "base/text.h"

namespace devserver {
namespace {

int parsePort(const std::string& text)
{
    const auto port = parseNumber(text);
    // The range is checked before the cast to int could cut the number short.
    if (!port || *port > 65535)
        throw UsageError("--port needs a number from 0 to 65535");
    return static_cast<int>(*port);
}

std::string parseEdition(const std::string& text)
{
    if (text != "en" && text != "jp" && text != "vn")
        throw UsageError("--edition needs en, jp or vn");
    return text;
}

void addOverride(Options& options, const std::string& text)
{
    // Only the first equals sign splits, so "broken_path=/a?b=c" has the value "/a?b=c". A
    // repeated key keeps its last value.
    const auto sign = text.find('=');
    if (sign == std::string::npos)
        throw UsageError("--set needs KEY=VALUE");
    options.overrides[text.substr(0, sign)] = text.substr(sign + 1);
}

} // namespace

Options parseOptions(const std::vector<std::string>& arguments)
{
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& name = *next++;
        // Called only by options that take a value, so --help does not swallow the next argument.
        // It accepts whatever follows, even a text that starts with dashes.
        const auto value = [&] {
            if (next == arguments.end())
                throw UsageError(name + " needs a value");
            return *next++;
        };

        if (name == "--help")
            options.help = true;
        else if (name == "--port")
            options.port = parsePort(value());
        else if (name == "--edition")
            options.edition = parseEdition(value());
        else if (name == "--data")
            options.stateFolder = value();
        else if (name == "--log")
            options.logFile = value();
        else if (name == "--set")
            addOverride(options, value());
        else
            throw UsageError("unknown option " + name);
    }
    // Asking for help does not stop the parsing, so a mistake after --help is still an error.
    return options;
}

const char* usage()
{
    // The defaults named in this text repeat those in Options and have to be changed together with
    // them.
    return R"(Usage: velmora-devserver [OPTION]...
A stand-in for Velmora's application server and content host, on the loopback interface.

  --port N           port to listen on; 0 picks a free one (default 8750)
  --data DIR         keep accounts and progress in DIR (default: in memory only)
  --edition E        language of the texts: en, jp or vn (default en)
  --log FILE         append "PATH STATUS" for every API request
  --set KEY=VALUE    override a field of the application information (version,
                     maintenance_yn, ...) or a setting; may be repeated:
                       start_coins=N      coins of a new account
                       start_stages=N     a new account has completed N stages
                       unlock_all=Y       every stage and quiz step is open
                       subscription_yn=Y  everybody has the subscription
                       forget_users=Y     loading a user finds nobody
                       broken_path=PATH   this API path answers with status 500
                       broken_times=N     ... only its first N times
                       quiet=Y            no login bonus, event or start-up news
  --help             show this text
)";
}

} // namespace devserver
