#pragma once

#include "engine/prefs/IPrefsBackend.h"
#include "engine/prefs/PrefsText.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace silk::test
{

/// A backend whose writes wait at a gate the test opens and closes, like a slow disk, and can be made to
/// fail like a full one. It records every text written and the thread that wrote it.
class GatedPrefsBackend : public engine::IPrefsBackend
{
public:
    engine::PrefsLoad Load() override { return {}; }

    bool Write(const std::string& text, std::string& problem) override
    {
        std::unique_lock<std::mutex> lock(mutex);
        // A write fails or not as the disk was when it started.
        const bool fail = failing;
        ++started;
        changed.notify_all();
        changed.wait(lock, [this] { return open; });
        writerThread = std::this_thread::get_id();
        if (fail)
        {
            problem = "could not save 'prefs.json': the disk is full";
            ++finished;
            changed.notify_all();
            return false;
        }
        written.push_back(text);
        ++finished;
        changed.notify_all();
        return true;
    }

    /// Holds every write that starts from now on at the gate.
    void Close()
    {
        std::lock_guard<std::mutex> lock(mutex);
        open = false;
    }
    /// Lets held and later writes through.
    void Open()
    {
        std::lock_guard<std::mutex> lock(mutex);
        open = true;
        changed.notify_all();
    }
    /// Makes the writes that start from now on fail (true) or succeed (false).
    void SetFailing(bool fail)
    {
        std::lock_guard<std::mutex> lock(mutex);
        failing = fail;
    }
    /// Blocks until n writes have started (reached the gate).
    void WaitStarted(int n)
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return started >= n; });
    }
    /// The texts written so far, as values.
    std::vector<engine::PrefsMap> Written()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<engine::PrefsMap> maps;
        for (const std::string& text : written)
            maps.push_back(engine::ReadPrefsText(text).values);
        return maps;
    }
    /// How many writes have finished.
    int Finished()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return finished;
    }
    /// The thread of the last write.
    std::thread::id WriterThread()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return writerThread;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool open = true;
    bool failing = false;
    int started = 0;
    int finished = 0;
    std::vector<std::string> written;
    std::thread::id writerThread;
};

} // namespace silk::test
