// The store's background writer: the frame hands over the text and goes on; a later flush replaces one
// still waiting; outcomes come back on the main thread.

#include "engine/prefs/FilePrefsBackend.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsText.h"

#include "tests/engine/prefs/GatedPrefsBackend.h"
#include "tests/support/QuietLog.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

using engine::LogLevel;
using engine::PrefsMap;
using engine::PrefsStore;
using engine::PrefsWrites;
using silk::test::GatedPrefsBackend;

namespace
{

// The backend is called from the store's writer thread while the test drives it through this
// pointer, which is valid only while the store lives.
struct BackgroundStore
{
    BackgroundStore()
    {
        auto owned = std::make_unique<GatedPrefsBackend>();
        backend = owned.get();
        store = std::make_unique<PrefsStore>(std::move(owned), PrefsWrites::Background);
    }
    GatedPrefsBackend* backend = nullptr;
    std::unique_ptr<PrefsStore> store;
};

} // namespace

TEST(PrefsWriter, FlushesInARowWriteTheFirstAndTheLastOnly)
{
    BackgroundStore b;
    PrefsStore& s = *b.store;
    std::vector<std::pair<int, bool>> outcomes;
    auto note = [&](int which) { return [&outcomes, which](bool saved) { outcomes.emplace_back(which, saved); }; };

    b.backend->Close();
    s.SetInt("level", 1);
    // The frame does not wait on the disk: Flush hands over and returns while the write is held.
    EXPECT_TRUE(s.Flush(note(1)));
    EXPECT_FALSE(s.IsDirty());
    // Makes sure the writer has picked up level 1 before the next flush. Otherwise the second text
    // could replace the first one while it was still waiting, and the counts below would depend on
    // timing.
    b.backend->WaitStarted(1);
    s.SetInt("level", 2);
    EXPECT_TRUE(s.Flush(note(2)));
    s.SetInt("level", 3);
    s.SetString("name", "Orb");
    EXPECT_TRUE(s.Flush(note(3)));
    s.DeliverWrites();
    EXPECT_TRUE(outcomes.empty()) << "nothing is reported before it is written";

    b.backend->Open();
    // Blocks until the writes are done and also delivers their outcomes, so the callbacks have run
    // without another DeliverWrites. The second flush hears true although its own text was never
    // written, because the third one replaced it.
    EXPECT_TRUE(s.WaitForWrites());
    const std::vector<PrefsMap> written = b.backend->Written();
    ASSERT_EQ(written.size(), 2u) << "the second text was replaced by the third before it started";
    EXPECT_EQ(written[0], (PrefsMap{{"level", 1}}));
    EXPECT_EQ(written[1], (PrefsMap{{"level", 3}, {"name", std::string("Orb")}}));
    // Every flush hears that its values are stored, in order, on this thread.
    EXPECT_EQ(outcomes, (std::vector<std::pair<int, bool>>{{1, true}, {2, true}, {3, true}}));
    EXPECT_NE(b.backend->WriterThread(), std::this_thread::get_id());
    EXPECT_FALSE(s.LastWriteFailed());
}

TEST(PrefsWriter, AFailingDiskIsReportedOnTheMainThreadAndTheChangesStayDirty)
{
    silk::test::QuietLog log;
    BackgroundStore b;
    PrefsStore& s = *b.store;
    b.backend->SetFailing(true);
    s.SetInt("coins", 40);
    std::vector<bool> outcomes;
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id reportedOn;
    EXPECT_TRUE(s.Flush(
        [&](bool saved)
        {
            outcomes.push_back(saved);
            reportedOn = std::this_thread::get_id();
        }));
    // Polls the backend instead of calling WaitForWrites, which would deliver the outcome as well
    // and hide the gap between a finished write and its report.
    while (b.backend->Finished() < 1)
        std::this_thread::yield();
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "the writer thread writes no console line";

    // Runs the callback and logs the error on the calling thread.
    s.DeliverWrites();
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(reportedOn, main);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("the disk is full", LogLevel::Error));
    EXPECT_TRUE(s.IsDirty()) << "the next flush tries again";
    EXPECT_TRUE(s.LastWriteFailed());
    // Nothing is in flight any more, but the result still reflects the last write, which failed.
    EXPECT_FALSE(s.WaitForWrites());

    b.backend->SetFailing(false);
    // No value was set since the failure; this flush writes because the store became dirty again.
    s.Flush();
    EXPECT_TRUE(s.WaitForWrites());
    EXPECT_FALSE(s.IsDirty());
    EXPECT_FALSE(s.LastWriteFailed());
    EXPECT_EQ(b.backend->Written().back(), (PrefsMap{{"coins", 40}}));
}

// The first write, a = 1, fails while a newer text with a = 2 is already waiting. That text holds
// everything the failed one did or replaces it, so once it is stored nothing is left to save,
// though the failure is still logged.
TEST(PrefsWriter, AFailedWriteThatANewerTextCoversLeavesTheStoreClean)
{
    silk::test::QuietLog log;
    BackgroundStore b;
    PrefsStore& s = *b.store;
    b.backend->Close();
    b.backend->SetFailing(true);
    s.SetInt("a", 1);
    s.Flush();
    // The backend notes whether to fail when a write starts. Waiting here fixes that for the first
    // write, so turning failures off below affects only the second.
    b.backend->WaitStarted(1);
    s.SetInt("a", 2);
    s.Flush();
    b.backend->SetFailing(false);
    b.backend->Open();
    EXPECT_TRUE(s.WaitForWrites());
    EXPECT_FALSE(s.IsDirty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(b.backend->Written(), (std::vector<PrefsMap>{{{"a", 2}}}));
}

// At every instant, the file or its backup holds a complete document, while the writer saves over and over.
TEST(PrefsWriter, TheFileOrItsBackupIsAlwaysComplete)
{
    silk::test::QuietLog log;
    silk::test::TempDir dir;
    {
        // Saves directly, before the store exists, so that there is a document to load.
        engine::FilePrefsBackend first(dir.Path());
        ASSERT_TRUE(first.Save({{"n", 0}}));
    }
    PrefsStore s(std::make_unique<engine::FilePrefsBackend>(dir.Path()), PrefsWrites::Background);
    std::atomic<bool> done{false};
    std::atomic<int> checks{0};
    std::atomic<int> incomplete{0};
    auto complete = [](const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        // A file that is missing counts as incomplete, so the watcher goes on to the backup.
        if (!in) return false;
        std::ostringstream text;
        text << in.rdbuf();
        const engine::PrefsTextRead read = engine::ReadPrefsText(text.str());
        // Valid JSON is not enough: both keys must be there.
        return read.ok && read.values.count("n") == 1 && read.values.count("padding") == 1;
    };
    // 64 KiB of text makes each write take longer, which gives the watcher a better chance to
    // catch a half-written file.
    s.SetString("padding", std::string(64 * 1024, 'x'));
    s.Flush();
    // The main file must contain the padding before the watcher starts, as the document saved
    // first has only n and would count as incomplete.
    s.WaitForWrites();
    std::thread watcher(
        [&]
        {
            while (!done)
            {
                // The main file first: while it is missing between the two renames, the backup is in place.
                if (!complete(dir / "prefs.json") && !complete(dir / "prefs.json.bak")) ++incomplete;
                ++checks;
            }
        });
    for (int i = 1; i <= 200; ++i)
    {
        s.SetInt("n", i);
        s.Flush();
        // Flushes in a row may replace one another, so waiting after every twentieth change
        // ensures at least ten real writes.
        if (i % 20 == 0) s.WaitForWrites();
    }
    s.WaitForWrites();
    // Stops the watcher only after the last write. It must be joined before the test ends, since
    // it uses local variables and destroying a running std::thread terminates the program.
    done = true;
    watcher.join();
    EXPECT_GT(checks, 0);
    EXPECT_EQ(incomplete, 0);
    // Intermediate values may never have reached the disk, but the last one must.
    EXPECT_EQ(PrefsStore(std::make_unique<engine::FilePrefsBackend>(dir.Path())).GetInt("n"), 200);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}
