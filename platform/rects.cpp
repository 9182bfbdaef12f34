/*
 * Reads and writes the rectangles of the current filter record, taking the 32-bit member when
 * bigDocumentData is set and the 16-bit one otherwise, so currentFilterRecord must point to a
 * record before any call.
 */
#include "platform/rects.h"

#include "platform/host_call.h"

namespace tonvale {
namespace {

VRect Read(Rect FilterRecord::*narrow, VRect BigDocumentStruct::*wide) {
    if (const auto* big = currentFilterRecord->bigDocumentData) return big->*wide;
    const Rect& rect = currentFilterRecord->*narrow;
    return {rect.top, rect.left, rect.bottom, rect.right};
}

// Only the form that Read would choose is written, and the other keeps its old value. Without
// bigDocumentData each side must lie within -32768 to 32767, as the casts keep just 16 bits.
void Write(Rect FilterRecord::*narrow, VRect BigDocumentStruct::*wide, const VRect& rect) {
    if (auto* big = currentFilterRecord->bigDocumentData) {
        big->*wide = rect;
    } else {
        currentFilterRecord->*narrow = {int16_t(rect.top), int16_t(rect.left), int16_t(rect.bottom),
                                        int16_t(rect.right)};
    }
}

}  // namespace

VRect ReadFilterRect() { return Read(&FilterRecord::filterRect, &BigDocumentStruct::filterRect32); }
VRect ReadInRect() { return Read(&FilterRecord::inRect, &BigDocumentStruct::inRect32); }
VRect ReadOutRect() { return Read(&FilterRecord::outRect, &BigDocumentStruct::outRect32); }

void WriteInRect(const VRect& rect) { Write(&FilterRecord::inRect, &BigDocumentStruct::inRect32, rect); }
void WriteOutRect(const VRect& rect) { Write(&FilterRecord::outRect, &BigDocumentStruct::outRect32, rect); }
void WriteMaskRect(const VRect& rect) { Write(&FilterRecord::maskRect, &BigDocumentStruct::maskRect32, rect); }

}  // namespace tonvale
