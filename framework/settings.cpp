/*
 * Copies the locked parameter record to and from one registry entry, found by the plug-in's
 * settingsKey. LoadSettings and SaveSettings each use a temporary SettingsDescriptor, which
 * acquires the suites, walks the plug-in's savedFields, and gives everything back in its
 * destructor, after an early error as well as after success. The record must be locked first,
 * since its fields are reached through currentParams.
 */
#include "framework/settings.h"

#include "framework/records.h"
#include "platform/host_call.h"

namespace tonvale {
namespace {

constexpr uint32_t kUnitPercent = FourCC("#Prc");
constexpr uint32_t kKeyIgnS = FourCC("ignS");

// The two suites and the one descriptor that a load or a save borrows from the host.
class SettingsDescriptor {
public:
    SettingsDescriptor() = default;
    // A copy would free the same descriptor and release the same suites a second time.
    SettingsDescriptor(const SettingsDescriptor&) = delete;
    SettingsDescriptor& operator=(const SettingsDescriptor&) = delete;

    // The descriptor goes first, because freeing it needs the actions suite. Each member is null
    // until its own step has succeeded, so only what was obtained is given back.
    ~SettingsDescriptor() {
        if (descriptor_) actions_->Free(descriptor_);
        Release(registry_);
        Release(actions_);
    }

    SPErr Load() {
        if (const SPErr error = AcquireSuites()) return error;
        if (const SPErr error = registry_->Get(currentPlugin->settingsKey, &descriptor_)) return error;
        // An entry that is not there counts as success, and the record keeps the values it has.
        if (!descriptor_) return kNoError;

        // An error part of the way through leaves the fields already read at their new values, and
        // the rest as they were.
        for (const auto& [key, field] : currentPlugin->record.savedFields) {
            uint32_t unit = 0;
            double value = 0;
            if (const SPErr error = actions_->GetUnitFloat(descriptor_, key, &unit, &value)) return error;
            CurrentSetting(field) = float(value);
        }
        Boolean flag = false;
        if (const SPErr error = actions_->GetBoolean(descriptor_, kKeyIgnS, &flag)) return error;
        IgnS() = flag;
        return kNoError;
    }

    SPErr Save() {
        if (const SPErr error = AcquireSuites()) return error;
        if (const SPErr error = actions_->Make(&descriptor_)) return error;

        for (const auto& [key, field] : currentPlugin->record.savedFields) {
            // The value goes out just as the record holds it: 0.5 is written as 0.5, not as 50.
            // Load fetches the unit but does not look at it.
            const double value = CurrentSetting(field);
            if (const SPErr error = actions_->PutUnitFloat(descriptor_, key, kUnitPercent, value)) return error;
        }
        if (const SPErr error = actions_->PutBoolean(descriptor_, kKeyIgnS, IgnS())) return error;
        return registry_->Register(currentPlugin->settingsKey, descriptor_, true);
    }

private:
    static Boolean& IgnS() { return CurrentSetting<Boolean>(currentPlugin->record.ignSOffset); }

    template <class Suite>
    static SPErr Acquire(const Suite*& suite) {
        // The result goes to a local first, so that after an error the member is still null and
        // the destructor does not release a suite that was not acquired.
        const void* acquired = nullptr;
        if (const SPErr error = basicSuite->AcquireSuite(Suite::kName, Suite::kVersion, &acquired)) return error;
        suite = static_cast<const Suite*>(acquired);
        return kNoError;
    }

    template <class Suite>
    static void Release(const Suite* suite) {
        if (suite) basicSuite->ReleaseSuite(Suite::kName, Suite::kVersion);
    }

    SPErr AcquireSuites() {
        if (!basicSuite) return kNoBasicSuite;
        if (const SPErr error = Acquire(registry_)) return error;
        return Acquire(actions_);
    }

    const DescriptorRegistrySuite* registry_ = nullptr;
    const ActionDescriptorSuite* actions_ = nullptr;
    Descriptor descriptor_ = nullptr;
};

}  // namespace

SPErr LoadSettings() { return SettingsDescriptor().Load(); }

SPErr SaveSettings() { return SettingsDescriptor().Save(); }

}  // namespace tonvale
