#pragma once

#include <optional>

#include <glm/mat4x4.hpp>

#include "platform/render/UiDrawList.h"
#include "platform/ui/UiRect.h"

namespace ic {

struct UiMesh;

// Appends widgets to a draw list, joining runs with the same texture and clip
// into one command.
class UiDrawListWriter {
public:
    explicit UiDrawListWriter(UiDrawList& list) : list_(list) {}

    // The mesh goes to the screen through toScreen (its object's transform),
    // its alpha multiplied by `alpha`, clipped to `clip` (screen pixels) and cut by `shape`.
    void Add(const UiMesh& mesh, const glm::mat4& toScreen, float alpha, const std::optional<UiRect>& clip,
             const UiShapeMask& shape = {});

    // RGBA8 with R in the lowest byte.
    static uint32_t Pack(float r, float g, float b, float a);

private:
    UiDrawList& list_;
};

}  // namespace ic
