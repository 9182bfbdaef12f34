// Real hosts depend on these offsets and sizes: a slip in host_abi.h fails the build instead of crashing one.
#include <cstddef>

#include "platform/host_abi.h"

// Checks the size as well as the offset, since padding can hide a wrong width: if the one-byte
// autoMask at 94 grew to two bytes, it would end at 96, just where maskRect is expected anyway.
#define MEMBER_AT(Type, member, offset, size) \
    static_assert(offsetof(Type, member) == (offset) && sizeof(Type::member) == (size))

namespace tonvale {

// The alignment of 2 matters as much as the size. In FilterRecord, planes ends at 22 and
// filterRect starts there; a Rect aligned to 4 would be pushed on to 24.
static_assert(sizeof(Point) == 4 && alignof(Point) == 2);
static_assert(sizeof(Rect) == 8 && alignof(Rect) == 2);
static_assert(sizeof(VPoint) == 8 && sizeof(VRect) == 16);
// It holds the window handle, so this also pins pointers to 4 bytes: a 64-bit build stops here.
static_assert(sizeof(PlatformData) == 4);

// The total covers what the member checks cannot reach, the 84 bytes after bigDocumentData, which
// ends at 404.
static_assert(sizeof(FilterRecord) == 488);
MEMBER_AT(FilterRecord, serialNumber, 0, 4);
MEMBER_AT(FilterRecord, abortProc, 4, 4);
MEMBER_AT(FilterRecord, progressProc, 8, 4);
MEMBER_AT(FilterRecord, parameters, 12, 4);
MEMBER_AT(FilterRecord, imageSize, 16, 4);
MEMBER_AT(FilterRecord, planes, 20, 2);
MEMBER_AT(FilterRecord, filterRect, 22, 8);
// Where the offsets jump, as from the end of filterRect at 30 to 44 here, the members between are
// not checked by name, but a change in their total size would move this one.
MEMBER_AT(FilterRecord, maxSpace, 44, 4);
MEMBER_AT(FilterRecord, bufferSpace, 48, 4);
MEMBER_AT(FilterRecord, inRect, 52, 8);
MEMBER_AT(FilterRecord, inLoPlane, 60, 2);
MEMBER_AT(FilterRecord, inHiPlane, 62, 2);
MEMBER_AT(FilterRecord, outRect, 64, 8);
MEMBER_AT(FilterRecord, outLoPlane, 72, 2);
MEMBER_AT(FilterRecord, outHiPlane, 74, 2);
MEMBER_AT(FilterRecord, inData, 76, 4);
MEMBER_AT(FilterRecord, inRowBytes, 80, 4);
MEMBER_AT(FilterRecord, outData, 84, 4);
MEMBER_AT(FilterRecord, outRowBytes, 88, 4);
// Three single bytes in a row; a wider boolean type would fail here at once.
MEMBER_AT(FilterRecord, isFloating, 92, 1);
MEMBER_AT(FilterRecord, haveMask, 93, 1);
MEMBER_AT(FilterRecord, autoMask, 94, 1);
MEMBER_AT(FilterRecord, maskRect, 96, 8);
MEMBER_AT(FilterRecord, maskData, 104, 4);
MEMBER_AT(FilterRecord, maskRowBytes, 108, 4);
// Two bytes here, but four in PSPixelMap below, so the two modes cannot share a type.
MEMBER_AT(FilterRecord, imageMode, 128, 2);
MEMBER_AT(FilterRecord, platformData, 188, 4);
MEMBER_AT(FilterRecord, bufferProcs, 192, 4);
MEMBER_AT(FilterRecord, displayPixels, 204, 4);
MEMBER_AT(FilterRecord, handleProcs, 208, 4);
MEMBER_AT(FilterRecord, filterCase, 216, 2);
MEMBER_AT(FilterRecord, advanceState, 224, 4);
MEMBER_AT(FilterRecord, inputPadding, 238, 2);
MEMBER_AT(FilterRecord, outputPadding, 240, 2);
MEMBER_AT(FilterRecord, maskPadding, 242, 2);
MEMBER_AT(FilterRecord, inputRate, 248, 4);
MEMBER_AT(FilterRecord, maskRate, 252, 4);
MEMBER_AT(FilterRecord, inLayerPlanes, 260, 2);
MEMBER_AT(FilterRecord, inTransparencyMask, 262, 2);
MEMBER_AT(FilterRecord, outLayerPlanes, 270, 2);
MEMBER_AT(FilterRecord, inTileHeight, 324, 2);
MEMBER_AT(FilterRecord, inTileWidth, 326, 2);
MEMBER_AT(FilterRecord, outTileHeight, 340, 2);
MEMBER_AT(FilterRecord, outTileWidth, 342, 2);
MEMBER_AT(FilterRecord, sSPBasic, 372, 4);
MEMBER_AT(FilterRecord, depth, 380, 4);
// Null or not, this pointer decides whether rects.cpp uses the 32-bit rectangles or the 16-bit
// ones.
MEMBER_AT(FilterRecord, bigDocumentData, 400, 4);

// The two pointers take up 8 bytes, and the other 248 are held by the total alone.
static_assert(sizeof(AboutRecord) == 256);
MEMBER_AT(AboutRecord, platformData, 0, 4);
MEMBER_AT(AboutRecord, sSPBasic, 4, 4);

// Every byte is accounted for: 4 + 8 + 4 × 16 + 8 + 8 = 92. The rectangles are VRects of 16 bytes,
// twice the size of those in FilterRecord.
static_assert(sizeof(BigDocumentStruct) == 92);
MEMBER_AT(BigDocumentStruct, PluginUsing32BitCoordinates, 0, 4);
MEMBER_AT(BigDocumentStruct, imageSize32, 4, 8);
MEMBER_AT(BigDocumentStruct, filterRect32, 12, 16);
MEMBER_AT(BigDocumentStruct, inRect32, 28, 16);
MEMBER_AT(BigDocumentStruct, outRect32, 44, 16);
MEMBER_AT(BigDocumentStruct, maskRect32, 60, 16);
MEMBER_AT(BigDocumentStruct, floatCoord32, 76, 8);
MEMBER_AT(BigDocumentStruct, wholeSize32, 84, 8);

// Four bytes come before the first procedure, then eight pointers: 4 + 8 × 4 = 36.
static_assert(sizeof(HandleProcs) == 36);
MEMBER_AT(HandleProcs, newProc, 4, 4);
MEMBER_AT(HandleProcs, disposeProc, 8, 4);
MEMBER_AT(HandleProcs, getSizeProc, 12, 4);
MEMBER_AT(HandleProcs, setSizeProc, 16, 4);
MEMBER_AT(HandleProcs, lockProc, 20, 4);
MEMBER_AT(HandleProcs, unlockProc, 24, 4);
MEMBER_AT(HandleProcs, recoverSpaceProc, 28, 4);
MEMBER_AT(HandleProcs, disposeRegularHandleProc, 32, 4);

// The same pattern with five pointers: 4 + 5 × 4 = 24.
static_assert(sizeof(BufferProcs) == 24);
MEMBER_AT(BufferProcs, allocateProc, 4, 4);
MEMBER_AT(BufferProcs, lockProc, 8, 4);
MEMBER_AT(BufferProcs, unlockProc, 12, 4);
MEMBER_AT(BufferProcs, freeProc, 16, 4);
MEMBER_AT(BufferProcs, spaceProc, 20, 4);

// Seven slots of 4 bytes. Those at 8 and 24 are not checked by name, but must stay, or the later
// ones and the total would shift.
static_assert(sizeof(SPBasicSuite) == 28);
MEMBER_AT(SPBasicSuite, AcquireSuite, 0, 4);
MEMBER_AT(SPBasicSuite, ReleaseSuite, 4, 4);
MEMBER_AT(SPBasicSuite, AllocateBlock, 12, 4);
MEMBER_AT(SPBasicSuite, FreeBlock, 16, 4);
MEMBER_AT(SPBasicSuite, ReallocateBlock, 20, 4);

static_assert(sizeof(DescriptorRegistrySuite) == 12);
MEMBER_AT(DescriptorRegistrySuite, Register, 0, 4);
MEMBER_AT(DescriptorRegistrySuite, Erase, 4, 4);
MEMBER_AT(DescriptorRegistrySuite, Get, 8, 4);

// A table of 46 slots, 184 / 4, of which six are checked. A procedure is called by its place in
// the table, so a missing slot before PutUnitFloat, at 44 / 4 = 11 counting from 0, would call a
// neighbour instead.
static_assert(sizeof(ActionDescriptorSuite) == 184);
MEMBER_AT(ActionDescriptorSuite, Make, 0, 4);
MEMBER_AT(ActionDescriptorSuite, Free, 4, 4);
MEMBER_AT(ActionDescriptorSuite, PutUnitFloat, 44, 4);
MEMBER_AT(ActionDescriptorSuite, PutBoolean, 52, 4);
MEMBER_AT(ActionDescriptorSuite, GetUnitFloat, 96, 4);
MEMBER_AT(ActionDescriptorSuite, GetBoolean, 108, 4);

// The bounds are a 16-byte VRect, from 4 to 20, and the members follow without a gap up to 52 + 4
// = 56.
static_assert(sizeof(PSPixelMap) == 56);
MEMBER_AT(PSPixelMap, version, 0, 4);
MEMBER_AT(PSPixelMap, bounds, 4, 16);
MEMBER_AT(PSPixelMap, imageMode, 20, 4);
MEMBER_AT(PSPixelMap, rowBytes, 24, 4);
MEMBER_AT(PSPixelMap, colBytes, 28, 4);
MEMBER_AT(PSPixelMap, planeBytes, 32, 4);
MEMBER_AT(PSPixelMap, baseAddr, 36, 4);
MEMBER_AT(PSPixelMap, mat, 40, 4);
MEMBER_AT(PSPixelMap, masks, 44, 4);
MEMBER_AT(PSPixelMap, maskPhaseRow, 48, 4);
MEMBER_AT(PSPixelMap, maskPhaseCol, 52, 4);

// Five members of 4 bytes each, with no padding.
static_assert(sizeof(PSPixelMask) == 20);
MEMBER_AT(PSPixelMask, next, 0, 4);
MEMBER_AT(PSPixelMask, maskData, 4, 4);
MEMBER_AT(PSPixelMask, rowBytes, 8, 4);
MEMBER_AT(PSPixelMask, colBytes, 12, 4);
MEMBER_AT(PSPixelMask, maskDescription, 16, 4);

}  // namespace tonvale
