#pragma once

#include "platform/http.h"

#include <chrono>

class QNetworkAccessManager;

namespace platform {

/// HTTP and verified HTTPS through Qt Network.
class NetworkHttp final : public Http {
public:
    /// A transfer that stays silent for `silenceLimit` of real time is a network failure.
    explicit NetworkHttp(std::chrono::milliseconds silenceLimit = std::chrono::seconds(30));

    std::unique_ptr<Transfer> send(const HttpRequest& request) override;
    bool busy() const override;

private:
    std::chrono::milliseconds m_silenceLimit;
    /// Made at the first request, and shared with the transfers because they may outlive this client.
    std::shared_ptr<QNetworkAccessManager> m_manager;
};

} // namespace platform
