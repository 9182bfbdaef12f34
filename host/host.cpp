/*
 * Drives a plug-in over a document through the selectors an editor would send. The constructor
 * fills the filter record, and Run sends Parameters, Prepare and Start, then alternates Serve and
 * Continue until the plug-in requests nothing, and ends with Finish. Serve, which the plug-in can
 * also reach through AdvanceState, first writes the previous output into the document and then
 * hands out new buffers. Later requests therefore read pixels that are already filtered. The
 * buffers stay in input_ and output_ between those steps.
 */
#include "host/host.h"

#include <algorithm>

#include "platform/image_modes.h"

namespace tonvale::host {
namespace {

constexpr std::byte kPadding{0xFF};  // A NaN, to a plug-in that reads it as a float.
constexpr int16_t kTileSide = 256;
constexpr int16_t kFlatImage = 1;
constexpr int kMostContinues = 100;  // A real host would go on for ever.

// Coordinates above 32767 do not survive this; a plug-in that needs them has to use the 32-bit
// rectangles that Select fills alongside.
Rect Narrow(const VRect& r) { return {int16_t(r.top), int16_t(r.left), int16_t(r.bottom), int16_t(r.right)}; }
VRect Widen(const Rect& r) { return {r.top, r.left, r.bottom, r.right}; }

// Pairs each delivered sample with its place in the document.
template <class Delivery, class Action>
void ForEachSample(Delivery& delivery, const Document& document, int32_t step, Action action) {
    const VRect& rect = delivery.rect;
    WithSamples(document.depth, delivery.bytes.data(), [&](auto* first) {
        for (int32_t y = rect.top; y < rect.bottom; ++y) {
            auto* sample = RowAt(first, delivery.rowBytes, y - rect.top);
            for (int32_t x = rect.left; x < rect.right; ++x) {
                // The rectangle counts in reduced pixels: at step 2, delivered column 3 comes from
                // document column 6.
                const size_t index = document.Index(x * step, y * step, delivery.firstPlane);
                for (int32_t plane = 0; plane < delivery.planes; ++plane) action(*sample++, index + plane);
            }
        }
    });
}

// An empty rectangle passes whatever its planes are. Otherwise the last pixel, scaled by step,
// must lie inside: at step 2 a height of 101 allows a bottom of 51, since 50 * 2 = 100.
bool Holds(const Document& document, const VRect& rect, int32_t firstPlane, int32_t lastPlane, int32_t step) {
    return rect.Empty() || (step >= 1 && rect.top >= 0 && rect.left >= 0 &&
                            (rect.bottom - 1) * step < document.height && (rect.right - 1) * step < document.width &&
                            firstPlane >= 0 && firstPlane <= lastPlane && lastPlane < document.planes);
}

}  // namespace

Host::Host(EntryPoint entry, Document picture) : document(std::move(picture)), entry_(std::move(entry)) {
    record.abortProc = kCallback<&Host::Abort>;
    record.progressProc = kCallback<&Host::Progress>;
    record.advanceState = kCallback<&Host::AdvanceState>;
    record.displayPixels = kCallback<&Host::DisplayPixels>;
    // From here on the record holds pointers into this very object, so a copied or moved Host
    // would leave them aimed at the old one.
    record.handleProcs = &services.handleProcs;
    record.bufferProcs = &services.bufferProcs;
    record.sSPBasic = &services.basicSuite;
    record.platformData = &platformData;
    record.bigDocumentData = &bigDocument_;

    record.imageSize = {int16_t(document.height), int16_t(document.width)};
    bigDocument_.imageSize32 = bigDocument_.wholeSize32 = {document.height, document.width};
    record.planes = int16_t(document.planes);
    record.depth = document.depth;
    record.imageMode = document.depth == 8 ? kModeRGBColor : document.depth == 16 ? kModeRGB48 : kModeRGB96;
    record.filterCase = kFlatImage;
    record.maxSpace = INT32_MAX;
    record.inputRate = record.maskRate = kFixedOne;
    record.inTileWidth = record.inTileHeight = record.outTileWidth = record.outTileHeight = kTileSide;
    Select({0, 0, document.height, document.width});
}

void Host::Select(const VRect& rect) {
    record.filterRect = Narrow(rect);
    bigDocument_.filterRect32 = rect;
}

// Callbacks find their objects through globals, so these are set anew for each call and the host
// called last receives them. About gets its own record type in place of the filter record. A
// plug-in that leaves result alone has succeeded.
OSErr Host::Call(int16_t selector) {
    callbackTarget<Host> = this;
    callbackTarget<Services> = &services;
    AboutRecord about = {&platformData, record.sSPBasic, {}};
    int16_t result = kNoError;
    entry_(selector, selector == kSelectorAbout ? static_cast<void*>(&about) : &record, &dataSlot_, &result);
    return result;
}

OSErr Host::Run(bool withParameters) {
    record.inRect = record.outRect = record.maskRect = {};
    bigDocument_.inRect32 = bigDocument_.outRect32 = bigDocument_.maskRect32 = {};
    // A run that failed may have left an output behind. Without this, the first Serve of the next
    // run would write it into the document.
    output_ = {};

    if (const OSErr error = withParameters ? Call(kSelectorParameters) : kNoError) return error;
    if (const OSErr error = Call(kSelectorPrepare)) return error;
    if (const OSErr error = Call(kSelectorStart)) return error;
    for (int continues = 0; !CurrentRequest().Empty(); ++continues) {
        // A hundred Continue calls are allowed; a request still standing after them ends the run
        // as an error.
        if (continues == kMostContinues) return kBadParameters;
        if (const OSErr error = Serve()) return error;
        if (const OSErr error = Call(kSelectorContinue)) return error;
    }
    // The buffers of the last request are still out when the loop ends, so they are written back
    // before Finish.
    return TakeBackOutput() ? Call(kSelectorFinish) : kBadParameters;
}

Request Host::CurrentRequest() const {
    // The 32-bit rectangles count only if the plug-in has switched them on and the record still
    // offers them; clearing that pointer plays a host without them.
    if (record.bigDocumentData && bigDocument_.PluginUsing32BitCoordinates) {
        return {bigDocument_.inRect32, bigDocument_.outRect32, bigDocument_.maskRect32};
    }
    return {Widen(record.inRect), Widen(record.outRect), Widen(record.maskRect)};
}

OSErr Host::AdvanceState() {
    requests.push_back(CurrentRequest());
    return services.Fails(Callback::kAdvanceState) ? kInjectedError : Serve();
}

OSErr Host::DisplayPixels(const PSPixelMap* map, const VRect*, int32_t row, int32_t column, void* dc) {
    if (services.Fails(Callback::kDisplayPixels)) return kInjectedError;
    if (paint) paint(*map, row, column, dc);
    return kNoError;
}

// No plug-in here has reason to look beyond the document, so that is an error instead of padding.
OSErr Host::Serve() {
    const Request request = CurrentRequest();
    // The rate is fixed-point and its fraction is dropped. A rate below one gives step 0, which
    // Holds refuses for a rectangle that is not empty.
    const int32_t step = record.inputRate / kFixedOne;
    // Taking the output back has to come first, so that the deliveries below read what the plug-in
    // has just written.
    if (!TakeBackOutput() || !Holds(document, request.in, record.inLoPlane, record.inHiPlane, step) ||
        !Holds(document, request.out, record.outLoPlane, record.outHiPlane, 1)) {
        return kBadParameters;
    }
    try {
        input_ = Deliver(request.in, record.inLoPlane, record.inHiPlane, step);
        // The output buffer starts with the document's present pixels, so those the plug-in leaves
        // alone come back unchanged.
        output_ = Deliver(request.out, record.outLoPlane, record.outHiPlane, 1);
    } catch (const std::exception&) {
        return kOutOfMemory;
    }
    record.inData = input_.bytes.data();
    record.inRowBytes = input_.rowBytes;
    record.outData = output_.bytes.data();
    record.outRowBytes = output_.rowBytes;
    return kNoError;
}

Host::Delivery Host::Deliver(const VRect& rect, int32_t firstPlane, int32_t lastPlane, int32_t step) const {
    if (rect.Empty()) return {};
    const int32_t planes = lastPlane - firstPlane + 1;
    // Ten pixels of 3 planes with a rowPadding of 2 at 16 bits take (30 + 2) * 2 = 64 bytes a row.
    Delivery delivery = {rect, firstPlane, planes, (rect.Width() * planes + rowPadding) * (document.depth / 8)};
    // The filler goes in first and the samples over it, which leaves it standing only in the
    // padding, where TakeBackOutput looks for it.
    delivery.bytes.assign(size_t(delivery.rowBytes) * rect.Height(), kPadding);
    ForEachSample(delivery, document, step,
                  [&]<class Sample>(Sample& sample, size_t index) { sample = Sample(document.samples[index]); });
    return delivery;
}

// Writes the last output into the document. False if the plug-in wrote between its rows.
bool Host::TakeBackOutput() {
    // Emptying output_ makes a second call harmless: it has nothing to write.
    Delivery output = std::exchange(output_, {});
    ForEachSample(output, document, 1, [&](auto sample, size_t index) { document.samples[index] = sample; });

    for (int32_t y = 1; y <= output.rect.Height(); ++y) {
        // The start of row y is the end of row y - 1, so the padding is counted backwards from
        // there. The samples are in the document by now, even if this check fails.
        const std::byte* rowEnd = RowAt(output.bytes.data(), output.rowBytes, y);
        const int32_t padding = rowPadding * (document.depth / 8);
        if (std::count(rowEnd - padding, rowEnd, kPadding) != padding) return false;
    }
    return true;
}

}  // namespace tonvale::host
