/*
 * Reads a camera point's number out of its object's name, answering -1 for a name that does not
 * yield one.
 */
#include "driving/CinematicNode.h"

#include <charconv>

#include "platform/core/ComponentRegistry.h"

namespace ic {

IC_REGISTER_COMPONENT(CinematicNode);

int CinematicNode::IndexFromName(std::string_view name) {
    // Split at every single space, so "Cinematic  3" has an empty second word.
    const size_t space = name.find(' ');
    if (space == std::string_view::npos) return -1;
    std::string_view word = name.substr(space + 1);
    word = word.substr(0, word.find(' '));
    // from_chars takes a minus but no plus, so "+3" loses its sign first; "+-3" keeps it and
    // fails.
    if (word.size() > 1 && word.front() == '+' && word[1] != '-') word.remove_prefix(1);
    int index = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), index);
    // The whole word must be used up, so "3a" gives -1, as does a number too large for an int.
    if (error != std::errc() || end != word.data() + word.size() || word.empty()) return -1;
    return index;
}

}  // namespace ic
