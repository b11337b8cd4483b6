/*
 * Turns an image against the turning of its object, using the size and rotation that Start records
 * before the first Update.
 */
#include "world/NorthIcon.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace ic {

IC_REGISTER_COMPONENT(NorthIcon);

void NorthIcon::Fields(FieldVisitor& f) { f("imageRectTransform", imageRectTransform); }

void NorthIcon::Start() {
    if (!imageRectTransform) imageRectTransform = GetComponent<RectTransform>();
    if (imageRectTransform) originalSizeDelta = imageRectTransform->sizeDelta();
    originalRotation = transform().rotation();
}

void NorthIcon::Update() {
    if (!imageRectTransform) return;
    // Equals inverse(current) * original, so under a parent at the current rotation the image ends
    // up at the original world rotation.
    imageRectTransform->transform().SetLocalRotation(
        glm::inverse(glm::inverse(originalRotation) * transform().rotation()));
    imageRectTransform->SetSizeDelta(originalSizeDelta);
}

}  // namespace ic
