#pragma once

#include <span>
#include <string_view>

#include "api/call.h"

namespace devserver {

/// How a path learns who is calling.
enum class Access {
    Open,       ///< It does not; where it matters the handler checks the device key.
    UserNumber, ///< From "user_seq" alone: the protocol gives progress reports no token.
    Token,      ///< From "access_user_seq" and its "access_token"; a "user_seq" must name the same user.
    Onlooker,   ///< Like Token, but "user_seq" says whom the caller wants to see.
    SigningIn,  ///< The device may have no account or token yet; a token sent for an account must be right.
};

struct Route {
    std::string_view path;
    Access access;
    Json (*handler)(const Call&);
};

/// Every path of the API.
std::span<const Route> routes();

struct Answer {
    int status;
    Json body;
};

/// Answers one request, in one transaction.
Answer dispatch(World& world, std::string_view path, const std::string& body, LocalTime now);

} // namespace devserver
