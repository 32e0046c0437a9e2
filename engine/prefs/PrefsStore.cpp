#include "engine/prefs/PrefsStore.h"

#include "engine/log/Log.h"

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace engine
{

namespace
{

bool SameValue(const PrefsValue& a, const PrefsValue& b)
{
    if (a.index() != b.index()) return false;
    // Bit compare for floats: -0 and 0 differ on disk, and NaN would never compare equal.
    if (const float* x = std::get_if<float>(&a))
    {
        const float y = std::get<float>(b);
        return std::memcmp(x, &y, sizeof y) == 0;
    }
    return a == b;
}

} // namespace

/// The thread that writes handed-over texts, one at a time. At most one text waits: a newer one replaces
/// it, since it holds every value the older one did.
class PrefsStore::Writer
{
public:
    /// What one write came to.
    struct Outcome
    {
        uint64_t ticket;
        bool saved;
        std::string problem;
    };

    explicit Writer(IPrefsBackend& backend) : backend(backend), thread([this] { Run(); }) {}

    /// Writes what is still waiting, then ends the thread.
    ~Writer()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        thread.join();
    }

    /// Queues text under ticket, replacing a text that has not started yet.
    void Submit(uint64_t ticket, std::string text)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            queued = std::move(text);
            queuedTicket = ticket;
            hasQueued = true;
        }
        wake.notify_all();
    }

    /// Blocks until nothing waits and nothing is being written.
    void Wait()
    {
        std::unique_lock<std::mutex> lock(mutex);
        idle.wait(lock, [this] { return !hasQueued && !busy; });
    }

    /// The vector DeliverWrites swaps with (main thread only).
    std::vector<Outcome> spare;

    /// Swaps the finished outcomes into out (which must be empty); no allocation on the frame path.
    void Take(std::vector<Outcome>& out)
    {
        std::lock_guard<std::mutex> lock(mutex);
        out.swap(finished);
    }

private:
    void Run()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;)
        {
            wake.wait(lock, [this] { return hasQueued || stopping; });
            if (!hasQueued) return;
            std::string text = std::move(queued);
            const uint64_t ticket = queuedTicket;
            hasQueued = false;
            busy = true;
            lock.unlock();
            std::string problem;
            const bool saved = backend.Write(text, problem);
            lock.lock();
            busy = false;
            finished.push_back({ticket, saved, std::move(problem)});
            idle.notify_all();
        }
    }

    IPrefsBackend& backend;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::string queued;
    uint64_t queuedTicket = 0;
    bool hasQueued = false;
    bool busy = false;
    bool stopping = false;
    std::vector<Outcome> finished;
    // Last, so that everything it uses exists before it starts.
    std::thread thread;
};

PrefsStore::PrefsStore(std::unique_ptr<IPrefsBackend> backend, PrefsWrites writes) : backend(std::move(backend))
{
    if (!this->backend)
    {
        Log::Error("Preferences: no backend; preferences will not be kept");
        return;
    }
    PrefsLoad load = this->backend->Load();
    values = std::move(load.values);
    origin = load.origin;
    if (writes == PrefsWrites::Background) writer = std::make_unique<Writer>(*this->backend);
}

PrefsStore::~PrefsStore()
{
    writer.reset();
}

int32_t PrefsStore::GetInt(std::string_view key, int32_t fallback) const
{
    auto found = values.find(key);
    if (found == values.end()) return fallback;
    const int32_t* value = std::get_if<int32_t>(&found->second);
    return value != nullptr ? *value : fallback;
}

void PrefsStore::SetInt(std::string_view key, int32_t value)
{
    Set(key, value);
}

float PrefsStore::GetFloat(std::string_view key, float fallback) const
{
    auto found = values.find(key);
    if (found == values.end()) return fallback;
    if (const float* value = std::get_if<float>(&found->second)) return *value;
    if (const int32_t* value = std::get_if<int32_t>(&found->second)) return static_cast<float>(*value);
    return fallback;
}

void PrefsStore::SetFloat(std::string_view key, float value)
{
    Set(key, value);
}

std::string PrefsStore::GetString(std::string_view key, std::string_view fallback) const
{
    auto found = values.find(key);
    if (found == values.end()) return std::string(fallback);
    const std::string* value = std::get_if<std::string>(&found->second);
    return value != nullptr ? *value : std::string(fallback);
}

void PrefsStore::SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

bool PrefsStore::HasKey(std::string_view key) const
{
    return values.find(key) != values.end();
}

void PrefsStore::DeleteKey(std::string_view key)
{
    auto found = values.find(key);
    if (found == values.end()) return;
    values.erase(found);
    dirty = true;
}

void PrefsStore::DeleteAll()
{
    if (!values.empty()) dirty = true;
    values.clear();
}

bool PrefsStore::Flush(FlushDone done)
{
    if (!dirty)
    {
        // Nothing new: the outcome is that of the write still under way, if there is one.
        if (done && settledTicket < lastTicket)
            waiting.push_back({lastTicket, std::move(done)});
        else if (done)
            done(backend != nullptr);
        return true;
    }
    if (!backend)
    {
        if (done) done(false);
        return false;
    }
    if (!writer)
    {
        const bool saved = backend->Save(values);
        if (saved) dirty = false;
        lastWriteFailed = !saved;
        lastProblem = saved ? std::string() : "the preferences could not be written";
        if (done) done(saved);
        return saved;
    }
    const uint64_t ticket = ++lastTicket;
    writer->Submit(ticket, backend->Serialize(values));
    dirty = false;
    if (done) waiting.push_back({ticket, std::move(done)});
    return true;
}

void PrefsStore::DeliverWrites()
{
    if (!writer) return;
    // Swapped in and out so that neither vector is freed: a frame with nothing to deliver allocates nothing.
    std::vector<Writer::Outcome> outcomes = std::move(writer->spare);
    outcomes.clear();
    writer->Take(outcomes);
    for (const Writer::Outcome& outcome : outcomes)
        Finish(outcome.ticket, outcome.saved, outcome.problem);
    outcomes.clear();
    writer->spare = std::move(outcomes);
}

bool PrefsStore::WaitForWrites()
{
    if (!writer) return !lastWriteFailed;
    writer->Wait();
    DeliverWrites();
    return !lastWriteFailed;
}

void PrefsStore::Finish(uint64_t ticket, bool saved, const std::string& problem)
{
    if (!saved) Log::Error("Preferences: " + problem);
    if (ticket > settledTicket) settledTicket = ticket;
    if (ticket == lastTicket)
    {
        // A newer text still on its way holds these values too, so only the latest write decides.
        lastWriteFailed = !saved;
        lastProblem = saved ? std::string() : problem;
        if (!saved) dirty = true;
    }
    // Flushes this write covered, superseded ones included; handlers may flush again, so they run last.
    std::vector<FlushDone> covered;
    auto keep = waiting.begin();
    for (auto it = waiting.begin(); it != waiting.end(); ++it)
    {
        if (it->ticket <= ticket)
            covered.push_back(std::move(it->done));
        else
            *keep++ = std::move(*it);
    }
    waiting.erase(keep, waiting.end());
    for (FlushDone& call : covered)
        call(saved);
}

void PrefsStore::Set(std::string_view key, PrefsValue value)
{
    auto found = values.find(key);
    if (found == values.end())
    {
        values.emplace(std::string(key), std::move(value));
        dirty = true;
        return;
    }
    if (SameValue(found->second, value)) return;
    found->second = std::move(value);
    dirty = true;
}

} // namespace engine
