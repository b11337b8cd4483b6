/*
 * Turns placed solid parts and a total mass into a centre of mass and three moments of inertia.
 * The volumes are summed first, since both the centre and a part's mass depend on its share of the
 * total. The centre must be settled before the moments, which are taken about it.
 */
#include "platform/physics/bullet/MassProperties.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <glm/glm.hpp>

#include "platform/physics/bullet/BulletMath.h"

namespace ic {

MassProperties ComputeMassProperties(const std::vector<MassPart>& parts, float mass,
                                     std::optional<glm::vec3> centerOfMass) {
    MassProperties result;
    float totalVolume = 0;
    for (const MassPart& part : parts) totalVolume += part.volume;
    // Returns before any division by the total; the inertia then keeps its default of 1, 1, 1.
    if (parts.empty() || totalVolume <= 0) {
        result.centerOfMass = centerOfMass.value_or(glm::vec3(0));
        return result;
    }

    glm::vec3 weighted(0);
    for (const MassPart& part : parts) weighted += part.pose.position * (part.volume / totalVolume);
    result.centerOfMass = centerOfMass.value_or(weighted);

    glm::mat3 tensor(0);
    for (const MassPart& part : parts) {
        const float partMass = mass * part.volume / totalVolume;
        btVector3 local(0, 0, 0);
        part.shape->calculateLocalInertia(partMass, local);
        const glm::mat3 turn = glm::mat3_cast(part.pose.rotation);
        const glm::mat3 own = turn * glm::mat3(local.x(), 0, 0, 0, local.y(), 0, 0, 0, local.z()) *
                              glm::transpose(turn);
        const glm::vec3 d = part.pose.position - result.centerOfMass;
        // Parallel axis theorem: mass 2 at d = (3, 0, 0) adds 0, 18 and 18 to the diagonal.
        const glm::mat3 shift = partMass * (glm::dot(d, d) * glm::mat3(1) - glm::outerProduct(d, d));
        tensor += own + shift;
    }
    // Zero mass gives zero moments, so this floor keeps them positive.
    constexpr float kSmallest = 1e-6f;
    result.inertia = {std::max(tensor[0][0], kSmallest), std::max(tensor[1][1], kSmallest),
                      std::max(tensor[2][2], kSmallest)};
    return result;
}

}  // namespace ic
