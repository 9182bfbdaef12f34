// The final render: the whole filter rectangle, in one piece, through the plug-in's operator.
#pragma once

#include "platform/host_abi.h"

namespace tonvale {

// Reports through the call's result, or throws if memory is refused.
void RenderWholeImage();

// Runs the operator of the document's depth on pixels that the host delivered. Without one, they stay as they are.
void RunOperator(void* data, const VRect& rect, int32_t rowBytes);

}  // namespace tonvale
