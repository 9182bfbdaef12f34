// The filter host's binary interface. Every call is cdecl. The layout is fixed only on 32-bit Windows, where
// win/host_abi_layout.cpp holds it; members that the plug-ins never use are left as reserved bytes.
#pragma once

#include <cstdint>

namespace tonvale {

using Boolean = uint8_t;
using OSErr = int16_t;
using SPErr = int32_t;  // A failure may be a four-character code, so all 32 bits count.
using Fixed = int32_t;  // 16.16
using Handle = struct OpaqueHandle*;
using BufferID = struct OpaqueBuffer*;
using Descriptor = struct OpaqueDescriptor*;

// 1.0 in 16.16, so 0x8000 is one half.
constexpr Fixed kFixedOne = 0x10000;

// Takes exactly four characters and the closing null; another length does not compile. The first
// character lands in the top byte, so "8BIM" is 0x3842494D, and on a little-endian machine its
// bytes lie in memory in reverse. Keep to ASCII: where char is signed, a higher value would spread
// ones over the bytes above it.
constexpr uint32_t FourCC(const char (&text)[5]) {
    return uint32_t(text[0]) << 24 | uint32_t(text[1]) << 16 | uint32_t(text[2]) << 8 | uint32_t(text[3]);
}

// The values count up from 0 and arrive from the host as plain numbers, so the order is part of
// the interface.
enum Selector : int16_t {
    kSelectorAbout,
    kSelectorParameters,
    kSelectorPrepare,
    kSelectorStart,
    kSelectorContinue,
    kSelectorFinish,
};

// Success has to be zero, since callers test a result simply for being nonzero.
constexpr OSErr kNoError = 0;
constexpr OSErr kNoAllocator = -50;
constexpr OSErr kOutOfMemory = -108;
constexpr OSErr kUserCancelled = -128;
constexpr OSErr kBadParameters = -30100;
constexpr OSErr kNoBasicSuite = -30900;

// Numbered from 0 by position, which makes kModeRGBColor 3 and kModeRGB96 16. A mode inserted
// anywhere but at the end would renumber those after it.
enum ImageMode : int16_t {
    kModeBitmap,
    kModeGrayscale,
    kModeIndexed,
    kModeRGBColor,
    kModeCMYKColor,
    kModeHSLColor,
    kModeHSBColor,
    kModeMultichannel,
    kModeDuotone,
    kModeLabColor,
    kModeGray16,
    kModeRGB48,
    kModeLab48,
    kModeCMYK64,
    kModeDeepMultichannel,
    kModeDuotone16,
    kModeRGB96,
    kModeGray32,
};

// The vertical coordinate comes first, here and in VPoint.
struct Point {
    int16_t v, h;
};

struct Rect {
    int16_t top, left, bottom, right;
};

struct VPoint {
    int32_t v, h;
};

// The right and bottom edges lie outside: left 10 and right 14 give a width of 4, columns 10 to
// 13. A reversed rectangle has a negative width or height, and Empty() counts it as empty.
struct VRect {
    int32_t top, left, bottom, right;

    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
    bool operator==(const VRect&) const = default;
};

struct PlatformData {
    void* hwnd;
};

struct BigDocumentStruct {
    // Written by the plug-in, not the host: BeginHostCall sets it to 1 whenever the record carries
    // this structure.
    int32_t PluginUsing32BitCoordinates;
    VPoint imageSize32;
    VRect filterRect32;
    VRect inRect32;
    VRect outRect32;
    VRect maskRect32;
    VPoint floatCoord32;
    VPoint wholeSize32;
};

// A handle is opaque, so its memory is reached through the pointer that lockProc returns.
struct HandleProcs {
    int16_t version;
    int16_t slotCount;
    Handle (*newProc)(int32_t size);
    void (*disposeProc)(Handle);
    int32_t (*getSizeProc)(Handle);
    OSErr (*setSizeProc)(Handle, int32_t size);
    void* (*lockProc)(Handle, Boolean moveHigh);
    void (*unlockProc)(Handle);
    void (*recoverSpaceProc)(int32_t size);
    void (*disposeRegularHandleProc)(Handle);
};

// Unlike newProc, allocateProc returns an error code and delivers the buffer through its second
// argument.
struct BufferProcs {
    int16_t version;
    int16_t slotCount;
    OSErr (*allocateProc)(int32_t size, BufferID* buffer);
    void* (*lockProc)(BufferID, Boolean moveHigh);
    void (*unlockProc)(BufferID);
    void (*freeProc)(BufferID);
    int32_t (*spaceProc)();
};

struct SPBasicSuite {
    SPErr (*AcquireSuite)(const char* name, int32_t version, const void** suite);
    SPErr (*ReleaseSuite)(const char* name, int32_t version);
    void* reserved2;
    SPErr (*AllocateBlock)(uint32_t size, void** block);
    SPErr (*FreeBlock)(void* block);
    SPErr (*ReallocateBlock)(void* block, uint32_t size, void** moved);
    void* reserved6;
};

struct DescriptorRegistrySuite {
    static constexpr const char* kName = "61e608b0-40fd-11d1-8da3-00c04fd5f7ee";
    static constexpr int32_t kVersion = 1;

    SPErr (*Register)(const char* key, Descriptor, Boolean persistent);
    SPErr (*Erase)(const char* key);
    SPErr (*Get)(const char* key, Descriptor* descriptor);  // Null, and no error, for a key never stored.
};

// The number in each reserved name is its slot, counted from 0. Make and Free fill 0 and 1,
// reserved2 covers 2 to 10, and PutUnitFloat is therefore slot 11. A reserved array must keep its
// length, or each function after it would be called through the wrong slot.
struct ActionDescriptorSuite {
    static constexpr const char* kName = "df135115-c769-11d0-8079-00c04fd7ec47";
    static constexpr int32_t kVersion = 2;

    SPErr (*Make)(Descriptor* descriptor);
    SPErr (*Free)(Descriptor);
    void* reserved2[9];
    SPErr (*PutUnitFloat)(Descriptor, uint32_t key, uint32_t unit, double value);
    void* reserved12;
    SPErr (*PutBoolean)(Descriptor, uint32_t key, Boolean value);
    void* reserved14[10];
    SPErr (*GetUnitFloat)(Descriptor, uint32_t key, uint32_t* unit, double* value);
    void* reserved25[2];
    SPErr (*GetBoolean)(Descriptor, uint32_t key, Boolean* value);
    void* reserved28[18];
};

constexpr int32_t kSimplePSMask = 0;

struct PSPixelMask {
    PSPixelMask* next;
    void* maskData;
    int32_t rowBytes;
    int32_t colBytes;
    int32_t maskDescription;
};

// A sample lies at baseAddr + y * rowBytes + x * colBytes + plane * planeBytes. Interleaved 8-bit
// RGB has colBytes 3 and planeBytes 1; with separate planes colBytes is 1 and planeBytes is the
// distance from one plane to the next.
struct PSPixelMap {
    int32_t version;
    VRect bounds;
    int32_t imageMode;
    int32_t rowBytes;
    int32_t colBytes;
    int32_t planeBytes;
    void* baseAddr;
    PSPixelMask* mat;
    PSPixelMask* masks;
    int32_t maskPhaseRow;
    int32_t maskPhaseCol;
};

// Passed in place of a FilterRecord for kSelectorAbout, so the selector must be checked before the
// pointer is cast.
struct AboutRecord {
    PlatformData* platformData;
    SPBasicSuite* sSPBasic;
    uint8_t reserved8[248];
};

// An older host's record is shorter: never copy one whole, nor touch anything after bigDocumentData.
struct FilterRecord {
    // The number in each reserved name is its byte offset with 32-bit pointers. The members up to
    // filterRect take 16 + 4 + 2 + 8 = 30 bytes, hence reserved30.
    int32_t serialNumber;
    Boolean (*abortProc)();
    void (*progressProc)(int32_t done, int32_t total);
    Handle parameters;
    Point imageSize;
    int16_t planes;
    Rect filterRect;
    uint8_t reserved30[14];
    int32_t maxSpace;
    int32_t bufferSpace;
    Rect inRect;
    int16_t inLoPlane;
    int16_t inHiPlane;
    Rect outRect;
    int16_t outLoPlane;
    int16_t outHiPlane;
    void* inData;
    int32_t inRowBytes;
    void* outData;
    int32_t outRowBytes;
    Boolean isFloating;
    Boolean haveMask;
    Boolean autoMask;
    uint8_t reserved95;
    Rect maskRect;
    void* maskData;
    int32_t maskRowBytes;
    uint8_t reserved112[16];
    int16_t imageMode;
    uint8_t reserved130[58];
    PlatformData* platformData;
    BufferProcs* bufferProcs;
    uint8_t reserved196[8];
    OSErr (*displayPixels)(const PSPixelMap* source, const VRect* sourceRect, int32_t row, int32_t column, void* dc);
    HandleProcs* handleProcs;
    uint8_t reserved212[4];
    int16_t filterCase;
    uint8_t reserved218[6];
    // May be null; AdvanceState then answers kBadParameters.
    OSErr (*advanceState)();
    uint8_t reserved228[10];
    int16_t inputPadding;
    int16_t outputPadding;
    int16_t maskPadding;
    uint8_t reserved244[4];
    Fixed inputRate;
    Fixed maskRate;
    uint8_t reserved256[4];
    int16_t inLayerPlanes;
    int16_t inTransparencyMask;
    uint8_t reserved264[6];
    int16_t outLayerPlanes;
    uint8_t reserved272[52];
    int16_t inTileHeight;
    int16_t inTileWidth;
    uint8_t reserved328[12];
    int16_t outTileHeight;
    int16_t outTileWidth;
    uint8_t reserved344[28];
    SPBasicSuite* sSPBasic;  // May be null.
    uint8_t reserved376[4];
    // Bits per sample; WithSamples reads 8, 16 and 32 as uint8_t, uint16_t and float.
    int32_t depth;
    uint8_t reserved384[16];
    BigDocumentStruct* bigDocumentData;  // May be null.
    uint8_t reserved404[84];
};

}  // namespace tonvale
