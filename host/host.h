// A stand-in for the editor: one document, and one plug-in driven over it the way real hosts do.
#pragma once

#include <utility>

#include "host/document.h"
#include "host/services.h"

namespace tonvale::host {

using EntryPoint = std::function<void(int16_t selector, void* record, intptr_t* data, int16_t* result)>;

// What a plug-in is asking for.
struct Request {
    VRect in;
    VRect out;
    VRect mask;

    bool Empty() const { return in.Empty() && out.Empty() && mask.Empty(); }
};

class Host {
public:
    Host(EntryPoint entry, Document picture);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Narrows the filter rectangle from the whole document.
    void Select(const VRect& rect);

    OSErr Call(int16_t selector);

    // One run of the filter, up to the first selector that fails; the document may then be partly filtered.
    // Without Parameters it is the editor's "repeat the last filter".
    OSErr Run(bool withParameters = true);

    Request CurrentRequest() const;

    Document document;
    Services services;
    FilterRecord record = {};  // Open to change, to play an older or odder host.
    PlatformData platformData = {};
    int32_t rowPadding = 0;  // Samples between delivered rows. The run fails if they come back changed.
    std::function<void(const PSPixelMap& map, int32_t row, int32_t column, void* dc)> paint;

    std::vector<Request> requests;  // One for each advanceState.
    std::vector<std::pair<int32_t, int32_t>> progress;

private:
    // Pixels handed to the plug-in.
    struct Delivery {
        VRect rect = {};
        int32_t firstPlane = 0;
        int32_t planes = 0;
        int32_t rowBytes = 0;
        std::vector<std::byte> bytes = {};
    };

    Boolean Abort() { return services.Fails(Callback::kAbort); }
    void Progress(int32_t done, int32_t total) { progress.emplace_back(done, total); }
    OSErr AdvanceState();
    OSErr DisplayPixels(const PSPixelMap* map, const VRect*, int32_t row, int32_t column, void* dc);

    OSErr Serve();
    Delivery Deliver(const VRect& rect, int32_t firstPlane, int32_t lastPlane, int32_t step) const;
    bool TakeBackOutput();

    EntryPoint entry_;
    intptr_t dataSlot_ = 0;
    BigDocumentStruct bigDocument_ = {};
    Delivery input_;
    Delivery output_;
};

}  // namespace tonvale::host
