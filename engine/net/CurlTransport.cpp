/*
 * Runs HTTP transfers on one worker thread that drives a libcurl multi handle. The caller's thread
 * copies the request into an Active, puts it in a locked queue and wakes the worker, which gives
 * it an easy handle, collects the answer through two callbacks and reports the outcome from its
 * own thread. The mutex covers the incoming queue and the stop flag; the running map has no lock
 * and belongs to the worker until the thread is joined.
 */
#include "engine/net/CurlTransport.h"

#include <curl/curl.h>

#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace engine {
namespace {

// curl_global_init has to finish before other libcurl work, and call_once makes a second transport
// built at the same moment wait for it.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// State of one transfer. It stays at one heap address while its unique_ptr moves from queue to
// map, because libcurl holds raw pointers to it and to its error buffer.
struct Active {
    HttpTransfer transfer;
    HttpTransport::Done done;
    HttpOutcome outcome;
    curl_slist* headers = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;
};

// The limit is tested before appending: a body of exactly 33554432 bytes passes, one byte more
// aborts the transfer.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* active = static_cast<Active*>(user);
    size_t bytes = size * count;
    if (active->outcome.body.size() + bytes > CurlTransport::kMaxBody) {
        active->tooLarge = true;
        return 0; // makes curl stop with a write error
    }
    active->outcome.body.append(data, bytes);
    return bytes;
}

// Stores a header line without its line end; the blank line that closes a header block trims to
// nothing and is not stored.
size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* active = static_cast<Active*>(user);
    size_t bytes = size * count;
    std::string line(data, bytes);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    // A new status line (after a redirect or a 100 Continue) starts a new header block.
    if (line.compare(0, 5, "HTTP/") == 0) active->outcome.headers.clear();
    if (!line.empty()) active->outcome.headers.push_back(std::move(line));
    // Must be the full count, not the trimmed length, or curl treats the header as a failed write.
    return bytes;
}

} // namespace

struct CurlTransport::Worker {
    std::mutex mutex;
    std::deque<std::unique_ptr<Active>> incoming;
    bool stopping = false;
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Active>> running;
    std::thread thread;

    Worker() {
        initCurlOnce();
        multi = curl_multi_init();
        // Started last, since run() uses the multi handle and the other members at once.
        thread = std::thread([this] { run(); });
    }

    ~Worker() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        curl_multi_wakeup(multi);
        // After the join no other thread touches the map or the handles, so the clean-up below
        // needs no lock. Requests still in the incoming queue own no curl objects yet and are
        // simply destroyed.
        thread.join();
        for (auto& entry : running) {
            curl_multi_remove_handle(multi, entry.first);
            curl_easy_cleanup(entry.first);
            curl_slist_free_all(entry.second->headers);
        }
        curl_multi_cleanup(multi);
    }

    void add(std::unique_ptr<Active> active) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            incoming.push_back(std::move(active));
        }
        // A wake-up sent while the worker is outside curl_multi_poll makes its next poll return at
        // once, so a request added just after the queue was emptied does not wait out the poll.
        curl_multi_wakeup(multi);
    }

    void begin(std::unique_ptr<Active> active) {
        CURL* easy = curl_easy_init();
        if (!easy) {
            active->outcome.error = "could not create a transfer";
            active->done(active->transfer.id, std::move(active->outcome));
            return;
        }
        const HttpTransfer& t = active->transfer;
        curl_easy_setopt(easy, CURLOPT_URL, t.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Signals act on the whole process, so curl must not use them for time-outs on a worker
        // thread.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(t.connectTimeout * 1000));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(t.timeout * 1000));
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, active->error);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, active.get());
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, active.get());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, active.get());
        switch (t.method) {
        case HttpMethod::Get:
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            break;
        case HttpMethod::Post:
        case HttpMethod::Put:
            // The size has to be set before COPYPOSTFIELDS, which otherwise measures the body up
            // to its first zero byte.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, t.body.c_str());
            // The body options above select a POST; this changes just the verb.
            if (t.method == HttpMethod::Put) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
            break;
        case HttpMethod::Delete:
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE");
            break;
        }
        for (const auto& line : t.headers)
            active->headers = curl_slist_append(active->headers, line.c_str());
        // curl does not copy the list, so it is kept in the Active until the easy handle is gone.
        if (active->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, active->headers);
        curl_multi_add_handle(multi, easy);
        running[easy] = std::move(active);
    }

    void finish(CURL* easy, CURLcode code) {
        auto it = running.find(easy);
        if (it == running.end()) return;
        std::unique_ptr<Active> active = std::move(it->second);
        running.erase(it);
        long status = 0;
        // Read before the clean-up below, which destroys the handle that holds the status.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(active->headers);
        active->headers = nullptr;

        HttpOutcome& outcome = active->outcome;
        outcome.status = status;
        // Tells whether the transfer ran through, not what the server said: a 404 with a complete
        // body counts as succeeded.
        outcome.succeeded = code == CURLE_OK;
        outcome.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        if (!outcome.succeeded) {
            // Stopping in onBody surfaces as a general write error, so the flag supplies the real
            // reason.
            outcome.error = active->tooLarge ? "the answer is too large" : curl_easy_strerror(code);
            if (active->error[0] && !active->tooLarge) outcome.error += std::string(": ") + active->error;
            outcome.body.clear();
        }
        active->done(active->transfer.id, std::move(outcome));
    }

    void run() {
        for (;;) {
            std::deque<std::unique_ptr<Active>> fresh;
            {
                // The lock covers just the swap. Completions run without it, so one may call
                // start() again without a deadlock.
                std::lock_guard<std::mutex> lock(mutex);
                if (stopping) return;
                fresh.swap(incoming);
            }
            for (auto& active : fresh)
                begin(std::move(active));
            int stillRunning = 0;
            curl_multi_perform(multi, &stillRunning);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left))
                if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
            // Sleeps until there is socket activity, a curl timer or a wake-up, at most 1000 ms.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }
};

CurlTransport::CurlTransport() : _worker(std::make_unique<Worker>()) {}

// Defined here because destroying the unique_ptr needs the complete Worker type, which the header
// only declares.
CurlTransport::~CurlTransport() = default;

void CurlTransport::start(const HttpTransfer& transfer, Done done) {
    auto active = std::make_unique<Active>();
    active->transfer = transfer;
    active->done = std::move(done);
    _worker->add(std::move(active));
}

} // namespace engine
