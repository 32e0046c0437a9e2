#include "engine/net/HttpClient.h"

#include "engine/log/Log.h"
#include "engine/net/UrlEncoding.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <exception>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine
{
namespace
{
constexpr double DEFAULT_TIMEOUT_SECONDS = 30.0;
// Longer limits than a day are treated as a day; keeps the millisecond count far from overflow.
constexpr double MAX_TIMEOUT_SECONDS = 86400.0;
// WaitForAll sleeps at most this long at a time so deadlines are honoured even without socket activity.
constexpr int MAX_WAIT_SLICE_MS = 100;

bool GlobalInit()
{
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once,
                   []
                   {
                       CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
                       ready = result == CURLE_OK;
                       if (!ready)
                           Log::Error(std::string("http: network layer failed to start: ") +
                                      curl_easy_strerror(result));
                   });
    return ready;
}

// What the console may show of a URL: no query, no fragment and no user:password@.
std::string LogUrl(std::string_view url)
{
    std::string out = StripQuery(url);
    size_t scheme = out.find("://");
    size_t authorityStart = scheme == std::string::npos ? 0 : scheme + 3;
    size_t authorityEnd = out.find('/', authorityStart);
    if (authorityEnd == std::string::npos) authorityEnd = out.size();
    size_t at = out.rfind('@', authorityEnd == 0 ? 0 : authorityEnd - 1);
    if (at != std::string::npos && at >= authorityStart && at < authorityEnd)
        out.erase(authorityStart, at + 1 - authorityStart);
    return out;
}

long TimeoutMs(double seconds)
{
    if (!(seconds > 0.0)) // also catches NaN
        seconds = DEFAULT_TIMEOUT_SECONDS;
    seconds = std::min(seconds, MAX_TIMEOUT_SECONDS);
    return std::max(1L, static_cast<long>(std::ceil(seconds * 1000.0)));
}

bool HasLineBreak(std::string_view text)
{
    return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos;
}

size_t WriteBody(char* data, size_t size, size_t count, void* user)
{
    if (size != 0 && count > std::numeric_limits<size_t>::max() / size) return 0;
    size_t bytes = size * count;
    try
    {
        static_cast<std::string*>(user)->append(data, bytes);
    }
    catch (...)
    {
        // Out of memory: a short count makes the transport abort this transfer with an error.
        return 0;
    }
    return bytes;
}

// One request from Send until its completion runs or it is cancelled.
struct Transfer
{
    RequestId id = 0;
    HttpMethod method = HttpMethod::Get;
    std::string logUrl;
    // The transport reads the body in place while sending, so it lives here.
    std::string body;
    HttpClient::Completion done;
    HttpResponse response;
    CURL* easy = nullptr;
    CURLM* multi = nullptr; // set while the easy handle is attached to the multi handle
    curl_slist* headers = nullptr;
    std::array<char, CURL_ERROR_SIZE> errorBuffer{};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { Release(); }

    void Release()
    {
        if (easy != nullptr)
        {
            if (multi != nullptr) curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
        easy = nullptr;
        multi = nullptr;
        if (headers != nullptr) curl_slist_free_all(headers);
        headers = nullptr;
    }

    void Fail(std::string message)
    {
        response.status = 0;
        response.networkError = true;
        response.error = std::move(message);
    }

    std::string Describe() const { return std::string(HttpMethodName(method)) + " " + logUrl; }
};

// Fills the easy handle; returns why it cannot be sent, or an empty string. The body is already in the
// transfer.
std::string Configure(Transfer& transfer, const HttpRequest& request)
{
    if (request.url.empty()) return "empty URL";
    CURL* easy = transfer.easy;
    CURLcode failed = CURLE_OK;
    auto set = [&](CURLoption option, auto value)
    {
        CURLcode result = curl_easy_setopt(easy, option, value);
        if (failed == CURLE_OK && result != CURLE_OK) failed = result;
    };

    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    // The game runs several threads; signals would reach the wrong one.
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT_MS, TimeoutMs(request.timeoutSeconds));
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_ERRORBUFFER, transfer.errorBuffer.data());
    set(CURLOPT_WRITEFUNCTION, &WriteBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&transfer.response.body));
    set(CURLOPT_PRIVATE, static_cast<void*>(&transfer));

    bool sendsBody = request.method == HttpMethod::Post || request.method == HttpMethod::Put ||
                     (request.method == HttpMethod::Delete && !transfer.body.empty());
    switch (request.method)
    {
    case HttpMethod::Get:
        set(CURLOPT_HTTPGET, 1L);
        break;
    case HttpMethod::Post:
        set(CURLOPT_POST, 1L);
        break;
    case HttpMethod::Put:
    case HttpMethod::Delete:
        set(CURLOPT_CUSTOMREQUEST, HttpMethodName(request.method));
        break;
    }
    if (sendsBody)
    {
        if (transfer.body.size() > static_cast<size_t>(std::numeric_limits<curl_off_t>::max()))
            return "request body too large";
        // POST mechanics carry the body; the custom verb above still names Put and Delete on the wire.
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDS, transfer.body.data());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.body.size()));
    }

    std::vector<std::string> lines;
    bool dropped = false;
    for (const auto& [name, value] : request.headers)
    {
        if (name.empty() || name.find(':') != std::string::npos || HasLineBreak(name) || HasLineBreak(value))
        {
            dropped = true;
            continue;
        }
        // "Name:" would delete the header; "Name;" is how an empty value is sent.
        lines.push_back(value.empty() ? name + ";" : name + ": " + value);
    }
    if (!request.contentType.empty())
    {
        if (HasLineBreak(request.contentType))
            dropped = true;
        else
            lines.push_back("Content-Type: " + request.contentType);
    }
    // Large bodies would otherwise wait for a "100 Continue" many servers never send.
    lines.push_back("Expect:");
    if (dropped) Log::Warning("http: dropped a malformed header on " + transfer.Describe());
    for (const std::string& line : lines)
    {
        curl_slist* grown = curl_slist_append(transfer.headers, line.c_str());
        if (grown == nullptr) return "out of memory building headers";
        transfer.headers = grown;
    }
    set(CURLOPT_HTTPHEADER, transfer.headers);

    if (failed != CURLE_OK) return curl_easy_strerror(failed);
    return {};
}

// Marks the end of a Poll even when a completion unwinds past it.
struct PollScope
{
    bool& flag;
    explicit PollScope(bool& polling) : flag(polling) { flag = true; }
    ~PollScope() { flag = false; }
};
} // namespace

struct HttpClient::Impl
{
    CURLM* multi = nullptr;
    RequestId nextId = 1;
    bool polling = false;
    std::map<RequestId, std::unique_ptr<Transfer>> transfers;
    // Finished requests whose completion has not run yet, in finishing order.
    std::vector<RequestId> ready;

    Impl()
    {
        if (!GlobalInit()) return;
        multi = curl_multi_init();
        if (multi == nullptr) Log::Error("http: could not create the transfer queue");
    }

    ~Impl()
    {
        transfers.clear();
        if (multi != nullptr) curl_multi_cleanup(multi);
    }

    void Finish(Transfer& transfer, CURLcode result)
    {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_OK)
        {
            transfer.response.status = status;
            if (transfer.response.IsHttpError()) transfer.response.error = "HTTP " + std::to_string(status);
        }
        else
        {
            std::string message = curl_easy_strerror(result);
            if (transfer.errorBuffer[0] != '\0') message += std::string(": ") + transfer.errorBuffer.data();
            transfer.Fail(std::move(message));
            transfer.response.body.clear();
        }
        transfer.Release();
        ready.push_back(transfer.id);
    }

    void Deliver()
    {
        std::vector<RequestId> batch;
        batch.swap(ready);
        for (RequestId id : batch)
        {
            // An earlier completion of this batch may have cancelled this one.
            auto found = transfers.find(id);
            if (found == transfers.end()) continue;
            std::unique_ptr<Transfer> transfer = std::move(found->second);
            transfers.erase(found);

            const HttpResponse& response = transfer->response;
            if (response.networkError)
                Log::Info("http " + transfer->Describe() + " -> failed");
            else
                Log::Info("http " + transfer->Describe() + " -> " + std::to_string(response.status));
            if (!transfer->done) continue;
            try
            {
                transfer->done(response);
            }
            catch (const std::exception& error)
            {
                Log::Error("http: completion of " + transfer->Describe() + " threw: " + error.what());
            }
            catch (...)
            {
                Log::Error("http: completion of " + transfer->Describe() + " threw");
            }
        }
    }
};

HttpClient::HttpClient() : impl(std::make_unique<Impl>()) {}

HttpClient::~HttpClient() = default;

RequestId HttpClient::Send(HttpRequest request, Completion done)
{
    RequestId id = impl->nextId++;
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->method = request.method;
    transfer->logUrl = LogUrl(request.url);
    transfer->done = std::move(done);
    transfer->body = std::move(request.body);
    Log::Info("http " + transfer->Describe());

    std::string failure;
    if (impl->multi == nullptr)
        failure = "network layer unavailable";
    else if ((transfer->easy = curl_easy_init()) == nullptr)
        failure = "could not create a transfer";
    else
        failure = Configure(*transfer, request);
    if (failure.empty())
    {
        CURLMcode added = curl_multi_add_handle(impl->multi, transfer->easy);
        if (added == CURLM_OK)
            transfer->multi = impl->multi;
        else
            failure = curl_multi_strerror(added);
    }
    if (!failure.empty())
    {
        transfer->Release();
        transfer->Fail(std::move(failure));
        impl->ready.push_back(id);
    }
    impl->transfers.emplace(id, std::move(transfer));
    return id;
}

void HttpClient::Poll()
{
    if (impl->polling) return;
    PollScope scope(impl->polling);
    if (impl->multi != nullptr)
    {
        int running = 0;
        curl_multi_perform(impl->multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(impl->multi, &queued))
        {
            if (message->msg != CURLMSG_DONE) continue;
            // Read everything from the message before Finish detaches the handle and invalidates it.
            CURLcode result = message->data.result;
            void* owner = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
            if (owner != nullptr) impl->Finish(*static_cast<Transfer*>(owner), result);
        }
    }
    impl->Deliver();
}

void HttpClient::Cancel(RequestId id)
{
    // Erasing also covers a finished request waiting in the ready list: Deliver skips ids it can't find.
    impl->transfers.erase(id);
}

std::size_t HttpClient::Pending() const
{
    return impl->transfers.size();
}

bool HttpClient::WaitForAll(double seconds)
{
    if (impl->polling) return impl->transfers.empty();
    if (!(seconds > 0.0)) seconds = 0.0;
    seconds = std::min(seconds, MAX_TIMEOUT_SECONDS);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (true)
    {
        Poll();
        if (impl->transfers.empty()) return true;
        Clock::time_point now = Clock::now();
        if (now >= deadline) return false;
        // Completions that queued instant failures need no waiting.
        if (!impl->ready.empty() || impl->multi == nullptr) continue;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
        int waitMs = static_cast<int>(std::clamp<long long>(left, 1, MAX_WAIT_SLICE_MS));
        curl_multi_poll(impl->multi, nullptr, 0, waitMs, nullptr);
    }
}

} // namespace engine
