#pragma once

namespace ic {

class Component;

// Whether `a` comes before `b` when the live scenes are read top to bottom:
// the active scene before the persistent one, parents before children,
// siblings and an object's components in their order. For the few lists
// where ties must fall as they would in the scene (cameras, the sun), not for
// thousands of entries: each call walks both objects up to their roots.
bool InHierarchyOrder(const Component& a, const Component& b);

}  // namespace ic
