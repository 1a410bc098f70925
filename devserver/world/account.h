#pragma once

#include "world/world.h"

namespace devserver {

/// A new account with the coins and stages that the settings give to a beginner.
Id createAccount(World& world, const std::string& name, LocalTime now);

/// The account that a device key opens, or 0. A key opens one account; an account may have several keys.
Id accountOfDevice(World& world, const std::string& deviceKey);
void attachDevice(World& world, const std::string& deviceKey, Id user);

/// Shuts out every device of the account and ends its tokens.
void detachDevices(World& world, Id user);

/// The last few tokens stay valid, because requests may be under way while the app takes a new one.
std::string issueToken(World& world, Id user);
bool isValidToken(World& world, const std::string& token, Id user);

/// Marks today in the calendar and carries the streak on.
void recordLogin(const Visit& visit);

} // namespace devserver
