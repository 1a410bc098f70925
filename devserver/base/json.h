#pragma once

#include <cstdint>
#include <initializer_list>

#include <nlohmann/json.hpp>

namespace devserver {

using Json = nlohmann::json;

/// The number of a user, stage, slide, post, ...: what the protocol calls a "seq". 0 stands for none.
using Id = std::int64_t;

/// The protocol has two kinds of flag: "Y"/"N" and "1"/"0".
inline const char* yesNo(bool value)
{
    return value ? "Y" : "N";
}

inline const char* oneZero(bool value)
{
    return value ? "1" : "0";
}

/// An object with just these fields of `source`, all of which must be there.
inline Json pick(const Json& source, std::initializer_list<const char*> keys)
{
    Json result = Json::object();
    for (const char* key : keys)
        result[key] = source.at(key);
    return result;
}

/// `base` with the fields of `extra` added or replaced.
inline Json merged(Json base, const Json& extra)
{
    base.update(extra);
    return base;
}

} // namespace devserver
