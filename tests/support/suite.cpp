/*
 * Runs the plug-ins in one program and stands in for their windows. Filter::Entry gives the host
 * its entry point, and RunWith notes the user's function before it starts the run. When the
 * plug-in opens its settings, ShowSettingsDialog prepares the first preview and calls that
 * function where a real dialog would wait for input.
 */
#include "tests/support/suite.h"

#include <stdexcept>

#include "framework/preview.h"
#include "platform/about_box.h"
#include "plugins/Toprava/plugin.h"

#define FRAMEWORK_PLUGIN(Name, space) \
    namespace space {                 \
    extern const Plugin plugin;       \
    }                                 \
    const test::Filter test::k##Name = {#Name, &space::plugin}

namespace tonvale {

FRAMEWORK_PLUGIN(Gravolin, gravolin);
FRAMEWORK_PLUGIN(Vendrel, vendrel);
FRAMEWORK_PLUGIN(Homarin, homarin);
FRAMEWORK_PLUGIN(Ratora, ratora);
FRAMEWORK_PLUGIN(Photoreceptor, photoreceptor);
FRAMEWORK_PLUGIN(Medivo, medivo);
FRAMEWORK_PLUGIN(Sorvaly, sorvaly);
FRAMEWORK_PLUGIN(Exponential, exponential);

namespace test {
namespace {

// Holds an address and no copy, so the user must outlive the run. The lambda in Render does, as a
// temporary lasts until the whole call is over.
const User* currentUser = nullptr;

}  // namespace

const Filter kToprava = {"Toprava", nullptr};
const std::vector<Filter> kSuite = {kGravolin, kVendrel, kHomarin,     kRatora, kPhotoreceptor,
                                    kMedivo,   kSorvaly, kExponential, kToprava};

host::EntryPoint Filter::Entry() const {
    // The entry point keeps a reference to the plug-in, which must outlive it.
    if (!plugin) return toprava::PluginMain;
    return std::bind_front(RunSelector, std::cref(*plugin));
}

std::vector<int32_t> Filter::Depths() const {
    if (plugin && !plugin->operators.ProcessRgb32) return {8, 16};
    return {8, 16, 32};
}

OSErr RunWith(Host& host, const User& user, bool withParameters) {
    currentUser = &user;
    return host.Run(withParameters);
}

Document Render(const Filter& filter, Document document, const std::function<void()>& edit) {
    Host host(filter.Entry(), std::move(document));
    const OSErr result = RunWith(host, [&] {
        edit();
        return kDialogAccepted;
    });
    if (result != kNoError) throw std::runtime_error(filter.name + " gave " + std::to_string(result));
    return std::move(host.document);
}

}  // namespace test

// What the real dialog does to the records as it opens and closes; the Windows tests cover the real one.
int ShowSettingsDialog() {
    test::dialogIsOpen = true;
    SetShowProcessed(1);
    currentState->viewRect = {0, 0, 254, 304};
    FitPreviewScale();
    SizePreview();
    // Passing a setting through its slider's number and back can change a loaded value that lies
    // between two positions. The flag decides whether the first preview comes before that or after
    // it.
    if (currentPlugin->variants.previewsLoadedSettings) UpdatePreview();
    for (const SliderRow& row : currentPlugin->dialog.sliders) {
        CurrentSetting(row.field) = row.scale.ValueOf(row.scale.NumberOf(CurrentSetting(row.field)));
    }
    if (!currentPlugin->variants.previewsLoadedSettings) UpdatePreview();

    const int endCode = (*test::currentUser)();
    FreePreviewBuffer();
    test::dialogIsOpen = false;
    return endCode;
}

void SetProgressBar(int32_t position) {
    if (test::onProgressBar) test::onProgressBar(position);
}

void OpenAboutDialog(const AboutRecord&) { ++test::aboutBoxesShown; }

}  // namespace tonvale
