#include "tests/engine/net/TestHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cctype>
#include <charconv>
#include <stdexcept>

namespace silk::test
{
namespace
{
// A request larger than this is a broken test, not something to buffer.
constexpr size_t MAX_REQUEST_BYTES = 16 * 1024 * 1024;

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string Trim(std::string_view text)
{
    size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    size_t end = text.find_last_not_of(" \t");
    return std::string(text.substr(start, end - start + 1));
}

const char* Reason(int status)
{
    switch (status)
    {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

int BoundLoopbackSocket(int& port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("test server: socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    {
        ::close(fd);
        throw std::runtime_error("test server: bind failed");
    }
    port = ntohs(address.sin_port);
    return fd;
}

void SendAll(int fd, std::string_view data)
{
    while (!data.empty())
    {
        ssize_t sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        data.remove_prefix(static_cast<size_t>(sent));
    }
}

std::string LoopbackUrl(int port, std::string_view path)
{
    return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
}
} // namespace

std::string RecordedRequest::Header(std::string_view name) const
{
    for (const auto& [key, value] : headers)
        if (SameName(key, name)) return value;
    return {};
}

bool RecordedRequest::HasHeader(std::string_view name) const
{
    for (const auto& header : headers)
        if (SameName(header.first, name)) return true;
    return false;
}

TestHttpServer::TestHttpServer()
{
    listenFd = BoundLoopbackSocket(port);
    int pipeFds[2];
    if (::listen(listenFd, 16) != 0 || ::pipe2(pipeFds, O_CLOEXEC) != 0)
    {
        ::close(listenFd);
        throw std::runtime_error("test server: listen failed");
    }
    wakeRead = pipeFds[0];
    wakeWrite = pipeFds[1];
    thread = std::thread([this] { Run(); });
}

TestHttpServer::~TestHttpServer()
{
    char stop = 1;
    [[maybe_unused]] ssize_t written = ::write(wakeWrite, &stop, 1);
    thread.join();
    for (int fd : held)
        ::close(fd);
    ::close(listenFd);
    ::close(wakeRead);
    ::close(wakeWrite);
}

std::string TestHttpServer::Url(std::string_view path) const
{
    return LoopbackUrl(port, path);
}

void TestHttpServer::Respond(const std::string& path, CannedResponse response)
{
    std::lock_guard lock(mutex);
    routes[path] = std::move(response);
}

std::vector<RecordedRequest> TestHttpServer::Requests() const
{
    std::lock_guard lock(mutex);
    return requests;
}

void TestHttpServer::Run()
{
    while (true)
    {
        pollfd fds[2] = {{listenFd, POLLIN, 0}, {wakeRead, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        if (fds[1].revents != 0) return;
        if ((fds[0].revents & POLLIN) == 0) continue;
        int client = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        // A client that stalls must not wedge the server (and so the test) forever.
        timeval limit{5, 0};
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
        Serve(client);
    }
}

bool TestHttpServer::ReadMore(int client, std::string& data)
{
    char buffer[16384];
    ssize_t got = ::recv(client, buffer, sizeof(buffer), 0);
    if (got <= 0 || data.size() > MAX_REQUEST_BYTES) return false;
    data.append(buffer, static_cast<size_t>(got));
    return true;
}

void TestHttpServer::Serve(int client)
{
    // Dropped connections (a cancelled transfer) and stalled ones are closed without a record.
    std::string data;
    size_t headerEnd = std::string::npos;
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos)
    {
        if (!ReadMore(client, data))
        {
            ::close(client);
            return;
        }
    }

    RecordedRequest request;
    std::string_view head(data.data(), headerEnd + 2); // every line, the last one included, ends in CRLF
    size_t lineEnd = head.find("\r\n");
    request.requestLine = std::string(head.substr(0, lineEnd));
    for (size_t lineStart = lineEnd + 2; lineStart < head.size(); lineStart = lineEnd + 2)
    {
        lineEnd = head.find("\r\n", lineStart);
        std::string_view line = head.substr(lineStart, lineEnd - lineStart);
        size_t colon = line.find(':');
        if (colon != std::string_view::npos)
            request.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    size_t space = request.requestLine.find(' ');
    size_t secondSpace = request.requestLine.find(' ', space + 1);
    request.method = request.requestLine.substr(0, space);
    if (space != std::string::npos)
        request.target = request.requestLine.substr(space + 1, secondSpace - space - 1);

    size_t contentLength = 0;
    std::string lengthText = request.Header("Content-Length");
    std::from_chars(lengthText.data(), lengthText.data() + lengthText.size(), contentLength);
    size_t bodyStart = headerEnd + 4;
    while (data.size() - bodyStart < contentLength)
    {
        if (!ReadMore(client, data))
        {
            ::close(client);
            return;
        }
    }
    request.body = data.substr(bodyStart, contentLength);

    std::string path = request.target.substr(0, request.target.find('?'));
    CannedResponse response{200, "ok", {}, false};
    {
        std::lock_guard lock(mutex);
        if (auto found = routes.find(path); found != routes.end()) response = found->second;
        requests.push_back(std::move(request));
    }
    if (response.hang)
    {
        held.push_back(client);
        return;
    }

    std::string reply =
        "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) + "\r\n";
    for (const auto& [name, value] : response.headers)
        reply += name + ": " + value + "\r\n";
    reply += "Content-Length: " + std::to_string(response.body.size()) + "\r\nConnection: close\r\n\r\n";
    reply += response.body;
    SendAll(client, reply);
    ::close(client);
}

ClosedPort::ClosedPort()
{
    fd = BoundLoopbackSocket(port);
}

ClosedPort::~ClosedPort()
{
    ::close(fd);
}

std::string ClosedPort::Url(std::string_view path) const
{
    return LoopbackUrl(port, path);
}

} // namespace silk::test
