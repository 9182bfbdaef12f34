// bench_dist YARDSTICK_MS PLUGIN...: the benchmark's rows for the shipped files, through the stand-in host and their
// real dialogs. Each is the median of several final renders, without the host's copying.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

#include "bench/scene.h"
#include "host/win/desktop.h"
#include "host/win/plugin_file.h"

namespace tonvale::test {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// A plug-in works on output pixels from their delivery until it asks for more, or whether the user has cancelled.
class Stopwatch {
public:
    // Saves the host's own advanceState before the body replaces it. The callbacks find their
    // object through one static pointer, so only one Stopwatch can be in use at a time, and it has
    // to be made before the host runs.
    explicit Stopwatch(host::Host& host) : host_(host), deliver_(host.record.advanceState) {
        host::callbackTarget<Stopwatch> = this;
        host.record.advanceState = host::kCallback<&Stopwatch::AdvanceState>;
        host.record.abortProc = host::kCallback<&Stopwatch::Stop>;
    }

    Milliseconds elapsed = {};

private:
    OSErr AdvanceState() {
        // Stopping before the delivery and starting after it keeps the host's copying out of the
        // total. An empty output request leaves the clock stopped, since there are no pixels to
        // work on.
        Stop();
        const OSErr result = deliver_();
        running_ = !host_.CurrentRequest().out.Empty();
        start_ = Clock::now();
        return result;
    }

    Boolean Stop() {
        // The exchange makes a second stop harmless, as when a cancel check is followed by a
        // request for more. The false result tells the plug-in that nobody has cancelled.
        if (std::exchange(running_, false)) elapsed += Clock::now() - start_;
        return false;
    }

    host::Host& host_;
    OSErr (*deliver_)();
    bool running_ = false;
    Clock::time_point start_;
};

// A departure from the defaults: the sliders whose range ends at `end` go to `position`.
struct Setting {
    const char* suffix = "";
    int32_t end = 0;
    int32_t position = 0;
};

// The slider counts in hundredths, so position 220 is a gamma of 2.2.
constexpr Setting kGamma = {"/gamma:2.2", 1000, 220};
constexpr Setting kWidestGlow = {"/radii:256", 256, 256};

void Accept(HWND dialog, const Setting& setting) {
    // Passing the last slider found makes the search go on from there, until null ends it. All
    // sliders with the matching end are moved, so one setting can change both radii.
    for (HWND slider = nullptr; (slider = FindWindowExA(dialog, slider, TRACKBAR_CLASSA, nullptr));) {
        if (SendMessageW(slider, TBM_GETRANGEMAX, 0, 0) != setting.end) continue;
        SendMessageW(slider, TBM_SETPOS, TRUE, setting.position);
        // TBM_SETPOS does not notify the parent window, so the scroll message that a drag would
        // cause is sent by hand.
        SendMessageW(dialog, WM_HSCROLL, TB_THUMBTRACK, reinterpret_cast<LPARAM>(slider));
    }
    host::PressButton(dialog, IDOK);
}

double MedianMilliseconds(const host::PluginFile& plugin, const host::Document& scene, const Setting& setting) {
    std::array<double, 5> times;
    for (double& time : times) {
        // A fresh host for each run keeps one run's state out of the next. The stopwatch and the
        // dialog's user must both be in place before Run.
        host::Host host(plugin.Entry(), scene);
        Stopwatch stopwatch(host);
        const host::DialogUser user([&](HWND dialog) { Accept(dialog, setting); });
        if (const OSErr result = host.Run()) throw std::runtime_error("a run gave " + std::to_string(result));
        time = stopwatch.elapsed.count();
    }
    std::ranges::sort(times);
    // Sorted times of 300, 302, 305, 310 and 420 give 305, so one slow run does not shift the
    // result.
    return times[times.size() / 2];
}

void PrintRows(const std::filesystem::path& path, double yardstick) {
    const host::PluginFile plugin(path);
    const std::string name = path.stem().string();
    for (const int32_t depth : {8, 16, 32}) {
        if (!plugin.Takes(depth)) continue;
        // The capture builds the scene once for each depth, and all rows of that depth share it.
        const auto print = [&, scene = NoisyScene(depth)](const Setting& setting) {
            const std::string row = name + "/" + std::to_string(depth) + setting.suffix;
            const double time = MedianMilliseconds(plugin, scene, setting);
            std::printf("%-28s %6.0f ms %6.2f yardsticks\n", row.c_str(), time, time / yardstick);
            // Flushed because the next row may take long, and piped output would otherwise be held
            // back.
            std::fflush(stdout);
        };
        print({});
        // The name is the file's stem, so a renamed plug-in file gets different extra rows.
        if (name == "Sorvaly") print(kWidestGlow);
        if (name != "Toprava" && depth == 32) print(kGamma);
    }
}

}  // namespace
}  // namespace tonvale::test

int wmain(int argc, wchar_t** argv) {
    try {
        if (argc < 3) throw std::runtime_error("usage: bench_dist YARDSTICK_MS PLUGIN...");
        // Text that is not a number makes stod throw, which ends in the handler below with exit
        // code 1, as does a failed run.
        const double yardstick = std::stod(argv[1]);
        std::printf("%-28s %6.0f ms\n", "Yardstick", yardstick);
        for (int i = 2; i < argc; ++i) tonvale::test::PrintRows(argv[i], yardstick);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
