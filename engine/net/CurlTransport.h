#pragma once

#include "engine/net/HttpTransport.h"

#include <memory>

namespace engine {

// The real transport over libcurl: one worker thread runs every transfer (queued and immediate ones side by
// side); outcomes are reported from that thread. Only http and https; certificates and host names are verified.
// Bodies above kMaxBody bytes fail the transfer.
class CurlTransport : public HttpTransport {
public:
    static constexpr std::size_t kMaxBody = 32u << 20;

    CurlTransport();
    // Stops the worker; transfers still running are abandoned without a report.
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void start(const HttpTransfer& transfer, Done done) override;

private:
    struct Worker;
    std::unique_ptr<Worker> _worker;
};

} // namespace engine
