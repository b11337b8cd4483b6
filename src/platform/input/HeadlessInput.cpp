/*
 * Rolls the input over at frame end, so changes fed afterwards reach the next frame.
 */
#include "platform/input/HeadlessInput.h"

#include "platform/input/Input.h"

namespace ic {

void HeadlessInput::EndFrame() { InputFeed::BeginFrame(); }

}  // namespace ic
