// All nine plug-ins in one native program, with a scripted user in place of the dialog's window.
#pragma once

#include <functional>
#include <vector>

#include "framework/dialog.h"
#include "framework/records.h"
#include "host/host.h"

namespace tonvale::test {

using host::Document;
using host::Host;

struct Filter {
    std::string name;
    const Plugin* plugin;  // Null for Toprava.

    host::EntryPoint Entry() const;
    std::vector<int32_t> Depths() const;
};

extern const Filter kGravolin, kVendrel, kHomarin, kRatora, kPhotoreceptor, kMedivo, kSorvaly, kExponential, kToprava;
extern const std::vector<Filter> kSuite;

// What the user does once the dialog has opened and shown its first preview. Gives the dialog's end code.
using User = std::function<int()>;

inline int Accept() { return kDialogAccepted; }

OSErr RunWith(Host& host, const User& user = Accept, bool withParameters = true);

// The picture after a run with the defaults, changed as `edit` says. Throws if the run fails.
Document Render(
    const Filter& filter, Document document, const std::function<void()>& edit = [] {});

// What the stand-ins for the windows have seen.
inline bool dialogIsOpen = false;
inline int aboutBoxesShown = 0;
inline std::function<void(int32_t)> onProgressBar;

}  // namespace tonvale::test
