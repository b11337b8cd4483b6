/*
 * Answers ray, sphere-sweep and sphere-overlap queries against a Bullet world and turns its
 * results into RaycastHit values or Collider pointers. Each query refuses unusable input, settles
 * the caller's filter into a Rules value and hands Bullet a callback that refers to those rules.
 * Filtering happens twice: needsCollision turns whole objects away early, and Accepted checks the
 * single collider behind a result, because one Bullet object can hold several colliders. Along a
 * ray or sweep, positions are kept as fractions of its length and become distances only when a hit
 * is built.
 */
#include "platform/physics/PhysicsQueries.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <glm/geometric.hpp>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/BulletMath.h"
#include "platform/physics/bullet/ColliderState.h"
#include "platform/physics/bullet/PhysicsHandle.h"

namespace ic {
namespace {

// The filter with "use the global setting" settled.
struct Rules {
    // Bit n lets layer n through, so a value of 5 accepts layers 0 and 2.
    uint32_t layers;
    bool triggers;
    const Rigidbody* ignoreBody;

    // A first test of a whole Bullet object. For an object without a collider of its own a yes is
    // provisional, and Accepted still has to pass the part that was hit.
    bool Accepts(const PhysicsHandle& h) const {
        if (ignoreBody && h.body == ignoreBody) return false;
        // A body's compound holds only solid parts; their layers are checked one by one.
        if (!h.collider) return true;
        return Accepts(*h.collider, h.trigger);
    }
    bool Accepts(const Collider& c, bool isTrigger) const {
        if (isTrigger && !triggers) return false;
        // With layers 0b101, layer 2 shifts down to 1 and passes, while layer 1 gives 0b10, whose
        // lowest bit is 0, and is refused. The layer must lie in 0 to 31, as a wider shift of a
        // 32-bit value is undefined.
        return (layers >> c.sceneObject().layer()) & 1u;
    }
};

// Ignore and Collide in the filter override the world's default; any other value leaves the
// default standing.
Rules Settle(const QueryFilter& filter, bool hitTriggersByDefault) {
    bool triggers = hitTriggersByDefault;
    if (filter.triggers == QueryTriggerInteraction::Ignore) triggers = false;
    if (filter.triggers == QueryTriggerInteraction::Collide) triggers = true;
    return {filter.layerMask.value, triggers, filter.ignoreBody};
}

// One NaN or infinite coordinate is enough to refuse a vector; it would otherwise spread into the
// ray's end point and the fractions worked out from it.
bool Usable(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The collider a Bullet result belongs to, when the rules let it through.
Collider* Accepted(const Rules& rules, const btCollisionObject* object, int childIndex) {
    const PhysicsHandle* h = HandleOf(object);
    if (!h || !rules.Accepts(*h)) return nullptr;
    // In a body's compound the child index tells which part was hit, and that part's own layer
    // then decides.
    Collider* c = h->ColliderAt(childIndex);
    if (!c || !rules.Accepts(*c, h->trigger)) return nullptr;
    return c;
}

RaycastHit MakeHit(Collider* c, const glm::vec3& point, const glm::vec3& normal, float distance) {
    RaycastHit hit;
    hit.point = point;
    // The normal may come in at any length. A zero one is passed on as it is, since dividing by
    // its length would give NaNs.
    const float length = glm::length(normal);
    hit.normal = length > 0 ? normal / length : normal;
    hit.distance = distance;
    hit.collider = c;
    hit.rigidbody = c->attachedRigidbody();
    // A collider that belongs to a body reports the body's transform, not that of the part that
    // was hit.
    hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &c->transform();
    return hit;
}

// A normal is a direction, so a local one is only turned by the object's basis and never shifted
// by its position.
glm::vec3 WorldNormal(const btVector3& normal, bool inWorldSpace, const btCollisionObject* object) {
    return bt::ToGlm(inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal);
}

// For a convex child of a compound Bullet puts the child's number in m_triangleIndex. A plain
// convex shape comes without shape info, and -1 then means no child.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

struct Found {
    Collider* collider;
    float fraction;
    glm::vec3 normal;
};

// Where a ray from `from` to `to` first enters a box object, as a fraction of
// its length, with the face's normal; nothing for a miss or a ray that starts inside.
struct BoxEntry {
    float fraction;
    glm::vec3 normal;
};

// Slab test in the box's own frame: on each axis the ray lies between the two faces for an
// interval of fractions, and it is inside the box where all the intervals overlap. With half
// extent 1, o = -3 and d = 10, a is 0.2 and b is 0.4, so this axis is entered at 0.2 and left at
// 0.4.
std::optional<BoxEntry> EnterBox(const btCollisionObject& object, const btBoxShape& box, const btVector3& from,
                                 const btVector3& to) {
    const btTransform& pose = object.getWorldTransform();
    const btVector3 o = pose.invXform(from);
    // The transpose undoes the rotation. The vector is not normalized, so the results below are
    // fractions of the whole ray.
    const btVector3 d = pose.getBasis().transpose() * (to - from);
    const btVector3 half = box.getHalfExtentsWithMargin();
    float enter = -std::numeric_limits<float>::infinity(), leave = std::numeric_limits<float>::infinity();
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // The ray runs parallel to these two faces, so dividing could give infinities or NaN. It
        // is either between them all along or misses the box.
        if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(o[i]) > half[i]) return std::nullopt;
            continue;
        }
        const float a = (-half[i] - o[i]) / d[i], b = (half[i] - o[i]) / d[i];
        // The last slab to be entered decides where the ray meets the box, and its axis names the
        // face. On a tie the earlier axis stays.
        if (std::min(a, b) > enter) {
            enter = std::min(a, b);
            axis = i;
        }
        leave = std::min(leave, std::max(a, b));
    }
    // No axis is set when the ray has practically no length. An entry at or below 0 means the
    // start is inside, on the face or past the box, and one above 1 lies beyond the ray's end.
    if (axis < 0 || enter > leave || enter <= 0 || enter > 1) return std::nullopt;
    btVector3 normal(0, 0, 0);
    // The normal points against the ray: moving towards +x, it enters through the face at -x.
    normal[axis] = d[axis] > 0 ? -1 : 1;
    return BoxEntry{enter, bt::ToGlm(pose.getBasis() * normal)};
}

// The nearest accepted hit, or every accepted collider's nearest hit.
struct RayCallback : btCollisionWorld::RayResultCallback {
    RayCallback(const Rules& r, bool everyCollider, const btVector3& rayFrom, const btVector3& rayTo)
        : rules(r), collectAll(everyCollider), from(rayFrom), to(rayTo) {
        // Makes Bullet use its GJK convex cast for rays against convex shapes in place of the
        // default sub-simplex one.
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const PhysicsHandle* h = HandleOf(object);
        if (!h || !rules.Accepts(*h)) return false;
        // Bullet's convex ray tests miss or tilt on long flat boxes (a road or a
        // yard hundreds of metres across, a few centimetres thick), so that a
        // wheel's ray falls through now and then; boxes are met exactly here.
        const btCollisionShape* shape = object->getCollisionShape();
        // Only an object whose whole shape is one box is handled below; a box inside a compound
        // still goes through Bullet's test.
        if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return true;
        if (const auto entry = EnterBox(*object, *static_cast<const btBoxShape*>(shape), from, to)) {
            Record(object, -1, entry->fraction, entry->normal);
        }
        // False even after a hit, or Bullet would test the same box again by its own method.
        return false;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // A ray that starts inside a collider does not see it.
        if (r.m_hitFraction > 0) {
            Record(r.m_collisionObject, ChildIndex(r.m_localShapeInfo), r.m_hitFraction,
                   WorldNormal(r.m_hitNormalLocal, normalInWorldSpace, r.m_collisionObject));
        }
        // The nearest hit may be a box recorded in needsCollision, so the limit comes from there
        // and not from r. A refused result leaves it alone and cannot hide a collider behind it.
        // When collecting all, the limit stays at 1 so that farther colliders are still reported.
        if (!collectAll) m_closestHitFraction = nearest.fraction;
        return m_closestHitFraction;
    }

    // Keeps the hit when it is the nearest so far (or this collider's nearest).
    void Record(const btCollisionObject* object, int childIndex, float fraction, const glm::vec3& normal) const {
        Collider* c = Accepted(rules, object, childIndex);
        if (!c) return;
        const Found found{c, fraction, normal};
        if (!collectAll) {
            // The second condition lets in a first hit at the very end of the ray, where 1 < 1
            // would refuse it.
            if (fraction < nearest.fraction || !nearest.collider) nearest = found;
            return;
        }
        // One collider can be reported several times, for instance by different triangles of a
        // mesh, and keeps only its nearest entry.
        auto same = std::find_if(all.begin(), all.end(), [&](const Found& f) { return f.collider == c; });
        if (same == all.end()) {
            all.push_back(found);
        } else if (found.fraction < same->fraction) {
            *same = found;
        }
    }

    // Held by reference, so the Rules must outlive the callback; the queries keep both as locals
    // of one call.
    const Rules& rules;
    bool collectAll;
    btVector3 from, to;
    // Filled from the const broadphase filter as well as from Bullet's results.
    mutable Found nearest{nullptr, 1, glm::vec3(0)};
    mutable std::vector<Found> all;
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    explicit SweepCallback(const Rules& r) : rules(r) {}

    // Replaces the base class's test of group and mask bits, so the rules alone decide what a
    // query can see.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const PhysicsHandle* h = HandleOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return h && rules.Accepts(*h);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // Touching at the very start means the sphere began inside: not a hit.
        if (r.m_hitFraction <= 0) return m_closestHitFraction;
        Collider* c = Accepted(rules, r.m_hitCollisionObject, ChildIndex(r.m_localShapeInfo));
        // The limit starts at 1, so a touch exactly at the end of the sweep does not count.
        // Returning it unchanged for a refused collider keeps the sweep open for one behind it.
        if (!c || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        collider = c;
        // Bullet gives this point in world space in spite of its name; only the normal may need
        // turning.
        point = bt::ToGlm(r.m_hitPointLocal);
        normal = WorldNormal(r.m_hitNormalLocal, normalInWorldSpace, r.m_hitCollisionObject);
        return r.m_hitFraction;
    }

    const Rules& rules;
    Collider* collider = nullptr;
    glm::vec3 point{0};
    glm::vec3 normal{0};
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const Rules& r, const btCollisionObject& q) : rules(r), query(q) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const PhysicsHandle* h = HandleOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return h && rules.Accepts(*h);
    }

    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // The query object can be on either side of the contact, and the child index has to be
        // taken from the other side.
        const bool firstIsQuery = w0->getCollisionObject() == &query;
        const btCollisionObject* other = firstIsQuery ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = Accepted(rules, other, firstIsQuery ? index1 : index0);
        // Several contact points can belong to one collider, which is listed once.
        if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }

    const Rules& rules;
    const btCollisionObject& query;
    std::vector<Collider*> found;
};

}  // namespace

bool PhysicsQueries::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                             const QueryFilter& filter, RaycastHit* hit) const {
    const float length = std::min(maxDistance, kLongest);
    // Written as !(length > 0) so that a NaN distance is refused along with zero and negative
    // ones.
    if (!Usable(origin) || !Usable(direction) || !(length > 0) || glm::length(direction) <= 0) return false;
    // The direction's own length does not matter: (0, 0, 5) with a maxDistance of 10 ends 10 units
    // away. An infinite maxDistance has already been cut to kLongest, which keeps this point
    // finite.
    const glm::vec3 end = origin + glm::normalize(direction) * length;
    const Rules rules = Settle(filter, hitTriggersByDefault_);
    RayCallback callback(rules, false, bt::ToBt(origin), bt::ToBt(end));
    // The callback's own end points are passed on, so that its box test and Bullet measure
    // fractions along the same ray.
    world_.rayTest(callback.from, callback.to, callback);
    const Found& best = callback.nearest;
    if (!best.collider) return false;
    // A fraction of 0.25 on a ray of 50 gives a distance of 12.5.
    if (hit) *hit = MakeHit(best.collider, glm::mix(origin, end, best.fraction), best.normal, best.fraction * length);
    return true;
}

std::vector<RaycastHit> PhysicsQueries::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                   float maxDistance, const QueryFilter& filter) const {
    std::vector<RaycastHit> hits;
    const float length = std::min(maxDistance, kLongest);
    if (!Usable(origin) || !Usable(direction) || !(length > 0) || glm::length(direction) <= 0) return hits;
    const glm::vec3 end = origin + glm::normalize(direction) * length;
    const Rules rules = Settle(filter, hitTriggersByDefault_);
    RayCallback callback(rules, true, bt::ToBt(origin), bt::ToBt(end));
    world_.rayTest(callback.from, callback.to, callback);
    for (const Found& f : callback.all) {
        hits.push_back(MakeHit(f.collider, glm::mix(origin, end, f.fraction), f.normal, f.fraction * length));
    }
    // Hits at equal distances keep the order in which they were found.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool PhysicsQueries::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                float maxDistance, const QueryFilter& filter, RaycastHit* hit) const {
    const float length = std::min(maxDistance, kLongest);
    if (!Usable(origin) || !Usable(direction) || !(length > 0) || !(radius > 0) || glm::length(direction) <= 0) {
        return false;
    }
    const glm::vec3 end = origin + glm::normalize(direction) * length;
    const Rules rules = Settle(filter, hitTriggersByDefault_);
    btSphereShape sphere(radius);
    SweepCallback callback(rules);
    const btQuaternion still(0, 0, 0, 1);
    world_.convexSweepTest(&sphere, btTransform(still, bt::ToBt(origin)), btTransform(still, bt::ToBt(end)),
                           callback);
    if (!callback.collider) return false;
    // This distance is how far the sphere's centre travelled before the touch, not how far the hit
    // point is from the origin.
    if (hit) *hit = MakeHit(callback.collider, callback.point, callback.normal, callback.m_closestHitFraction * length);
    return true;
}

std::vector<Collider*> PhysicsQueries::OverlapSphere(const glm::vec3& center, float radius,
                                                     const QueryFilter& filter) const {
    if (!Usable(center) || !(radius > 0)) return {};
    const Rules rules = Settle(filter, hitTriggersByDefault_);
    btSphereShape sphere(radius);
    // This object is never added to the world. It lives for this call only, and the callback
    // recognizes it by its address.
    btCollisionObject query;
    query.setCollisionShape(&sphere);
    query.setWorldTransform(btTransform(btQuaternion(0, 0, 0, 1), bt::ToBt(center)));
    OverlapCallback callback(rules, query);
    // contactTest is not const in Bullet, though it changes nothing in the world.
    const_cast<btCollisionWorld&>(world_).contactTest(&query, callback);
    // A member of a local is not moved by itself on return, so without the move the list would be
    // copied.
    return std::move(callback.found);
}

}  // namespace ic
