#include "app/App.h"

#include "engine/fields/ContentError.h"
#include "engine/host/HostService.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/prefs/FilePrefsBackend.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/StateDump.h"
#include "engine/text/Strings.h"
#include "engine/time/DateClock.h"
#include "engine/ui/EventSystem.h"
#include "game/services/sdk/DesktopHost.h"
#if SILK_HAS_WINDOW
#include "app/WindowApp.h"
#endif

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace silk::app
{

namespace
{
std::atomic<bool> stopSignal{false};

// Where a seeded run's calendar starts.
const engine::DateTime REPLAY_START_DATE(2026, 1, 1, 12, 0, 0);

extern "C" void OnStopSignal(int)
{
    stopSignal = true;
}

std::filesystem::path ContentFolder()
{
    if (const char* env = std::getenv("SILK_CONTENT_DIR"); env && *env)
        return env;
    return SILK_CONTENT_DIR;
}

// Plays the game until the run ends: a number of frames for timed runs, else until the game or a signal
// asks to quit.
void Loop(engine::World& world, const Options& options)
{
    const int rate = world.GetTime().TargetFrameRate() > 0 ? world.GetTime().TargetFrameRate() : 60;
    const double frame = 1.0 / rate;
    if (options.seconds)
    {
        const auto frames = static_cast<int64_t>(std::llround(*options.seconds * rate));
        for (int64_t i = 0; i < frames && !world.QuitRequested() && !stopSignal; ++i)
            world.Step(frame);
        return;
    }
    auto next = std::chrono::steady_clock::now();
    auto last = next;
    while (!world.QuitRequested() && !stopSignal)
    {
        const auto now = std::chrono::steady_clock::now();
        world.Step(std::chrono::duration<double>(now - last).count());
        last = now;
        next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(frame));
        if (next < now)
            next = now;
        std::this_thread::sleep_until(next);
    }
}
} // namespace

int Run(const Options& options, std::ostream& err)
{
#if !SILK_HAS_WINDOW
    if (!options.screenshot.empty())
    {
        err << "silkhold: --screenshot needs the window, and this build has none (install the window packages "
               "with bash scripts/setup and build again)\n"
            << UsageLine() << "\n";
        return EXIT_BAD_ARGUMENTS;
    }
    if (!options.headless) engine::Log::Warning("This build has no window front-end; running headless");
#endif

    std::filesystem::path dataDir = options.dataDir.empty() ? engine::DefaultPrefsFolder() : options.dataDir;
    engine::ScriptedInputSource scripted;
    if (!options.script.empty())
    {
        std::string error;
        if (!engine::InputScript::LoadFile(options.script, scripted, error))
        {
            err << "silkhold: bad script " << options.script.string() << ": " << error << "\n" << UsageLine() << "\n";
            return EXIT_BAD_ARGUMENTS;
        }
    }
    if (options.seed)
        engine::Random::SeedShared(*options.seed);

    stopSignal = false;
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    try
    {
        engine::WorldOptions worldOptions;
        worldOptions.contentDir = ContentFolder();
        worldOptions.prefsBackend = std::make_unique<engine::FilePrefsBackend>(dataDir);
        worldOptions.prefsWrites = engine::PrefsWrites::Background;
        // A seeded run is a replay: its calendar starts at a fixed instant and runs on with the game's own
        // clock, so the dates it saves and the time away it reads from a save are the same on every run.
        engine::ManualDateClock seededDates(REPLAY_START_DATE);
        if (options.seed) worldOptions.dateClock = &seededDates;
        if (!std::filesystem::is_directory(worldOptions.contentDir))
        {
            err << "silkhold: content folder not found: " << worldOptions.contentDir.string() << "\n";
            return EXIT_CONTENT_ERROR;
        }
        engine::World world(std::move(worldOptions));
        world.GetInput().SetSource(&scripted);
        if (options.seed)
            world.AddHook(engine::WorldHook::Deliveries,
                          [&world, &seededDates] {
                              seededDates.Set(REPLAY_START_DATE.AddSeconds(world.GetTime().UnscaledTime()));
                          });
#if SILK_DEVELOPER_BUILD
        // The developer panels are registered only in this build, so only here is their content built.
        world.Scenes().SetDeveloperContent(true);
#endif
        // A script's taps on named interface objects go through the same path as a touch.
        world.AddHook(engine::WorldHook::AfterInput,
                      [&world, &scripted]
                      {
                          for (const engine::NamedTap& tap : scripted.TakeNamedTaps(world.GetTime().UnscaledTime()))
                              if (!engine::TapObjectByName(world, tap.objectName))
                                  engine::Log::Warning("Script tap: no interface object '" + tap.objectName + "'");
                      });
        if (world.Scenes().BuildList().empty())
        {
            err << "silkhold: build.json: scenes: the build list is empty\n";
            return EXIT_CONTENT_ERROR;
        }
        // The host stand-in answers from the first scene on, so it is set up before that scene loads. Without a
        // settings file in the content folder it keeps its built-in settings.
        engine::HostService& host = engine::HostService::Of(world);
        const std::filesystem::path hostConfig =
            options.hostConfig.empty() ? world.ContentDir() / "host" / "desktop.json" : options.hostConfig;
        std::error_code noFile;
        if (std::filesystem::is_regular_file(hostConfig, noFile))
            Oru::InstallDesktopHost(host, hostConfig);
        else if (!options.hostConfig.empty())
        {
            err << "silkhold: host settings not found: " << hostConfig.string() << "\n" << UsageLine() << "\n";
            return EXIT_BAD_ARGUMENTS;
        }
        if (!options.hostLog.empty())
        {
            std::string error;
            if (!host.OpenLog(options.hostLog, &error))
            {
                err << "silkhold: --host-log: " << error << "\n" << UsageLine() << "\n";
                return EXIT_BAD_ARGUMENTS;
            }
        }
#if SILK_HAS_WINDOW
        std::unique_ptr<WindowApp> window;
        if (!options.headless)
        {
            window = std::make_unique<WindowApp>(world);
            if (!window->Open(options, err)) return EXIT_RUN_FAILED;
        }
#endif
        world.Scenes().LoadSceneNow(world.Scenes().BuildList().front());
        bool ranWell = true;
#if SILK_HAS_WINDOW
        if (window)
            ranWell = window->Run(options, stopSignal, err);
        else
#endif
            Loop(world, options);

        // Leave as a player would: the app goes to the background, then quits.
        world.SetFocused(false);
        world.SetPaused(true);
        world.Quit();
        host.FlushLog();
        // A host log asked for but not written in full (a full disk) is said once, and the run fails.
        if (host.LogWriteFailed())
            err << "silkhold: the host log could not be written: "
                << engine::EscapeControlCharacters(host.LogPath().string()) << "\n";
        if (!options.dumpState.empty())
        {
            if (!engine::WriteTextFile(options.dumpState, engine::DumpPretty(engine::DumpState(world)) + "\n"))
            {
                err << "silkhold: cannot write " << options.dumpState.string() << "\n";
                return EXIT_RUN_FAILED;
            }
        }
        if (!ranWell) return EXIT_RUN_FAILED;
        // Each failed write was logged as it happened; a run that ends without its last save on disk says so.
        if (world.Prefs().LastWriteFailed())
        {
            err << "silkhold: the game could not be saved: "
                << engine::EscapeControlCharacters(world.Prefs().LastWriteProblem()) << "\n";
            return EXIT_RUN_FAILED;
        }
        if (host.LogWriteFailed()) return EXIT_RUN_FAILED;
    }
    catch (const engine::ContentError& e)
    {
        // Names and values come from files: print every byte, a NUL or a line break included, on one line.
        err << "silkhold: content error: " << engine::EscapeControlCharacters(e.Text()) << "\n";
        return EXIT_CONTENT_ERROR;
    }
    catch (const std::exception& e)
    {
        err << "silkhold: " << engine::EscapeControlCharacters(e.what()) << "\n";
        return EXIT_RUN_FAILED;
    }
    return EXIT_OK;
}

int Main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    Options options;
    std::string error;
    if (!ParseOptions(args, options, error))
    {
        std::cerr << "silkhold: " << error << "\n" << UsageLine() << "\n";
        return EXIT_BAD_ARGUMENTS;
    }
    if (options.help)
    {
        std::cout << HelpText();
        return EXIT_OK;
    }
    return Run(options, std::cerr);
}

} // namespace silk::app
