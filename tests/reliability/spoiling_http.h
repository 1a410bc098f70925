#pragma once

#include "platform/http.h"

#include <functional>
#include <optional>

namespace velmora::test {

/// Stands between the app and its client, and lets a test damage whatever comes back.
class SpoilingHttp : public platform::Http {
public:
    /// Is called once for each request, when the app first looks at the answer. A download is then in its file.
    using Spoil = std::function<void(const platform::HttpRequest&, platform::HttpResponse&)>;

    SpoilingHttp(std::shared_ptr<platform::Http> real, Spoil spoil) : m_real(std::move(real)), m_spoil(std::move(spoil))
    {
    }

    std::unique_ptr<platform::Transfer> send(const platform::HttpRequest& request) override
    {
        return std::make_unique<Spoiled>(m_real->send(request), std::bind_front(m_spoil, request));
    }

    bool busy() const override { return m_real->busy(); }

private:
    class Spoiled : public platform::Transfer {
    public:
        Spoiled(std::unique_ptr<Transfer> real, std::function<void(platform::HttpResponse&)> spoil)
            : m_real(std::move(real)), m_spoil(std::move(spoil))
        {
        }

        bool done() const override
        {
            if (!m_response && m_real->done())
                m_spoil(m_response.emplace(m_real->response()));
            return m_response.has_value();
        }

        const platform::HttpResponse& response() const override { return m_response.value(); }

    private:
        std::unique_ptr<Transfer> m_real;
        std::function<void(platform::HttpResponse&)> m_spoil;
        mutable std::optional<platform::HttpResponse> m_response;
    };

    std::shared_ptr<platform::Http> m_real;
    Spoil m_spoil;
};

} // namespace velmora::test
