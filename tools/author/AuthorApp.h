#pragma once

#include <string>
#include <vector>

namespace ic::author {

// intercity-author --out DIR --content DIR: boots a headless engine on the
// output folder and runs every authoring step in order. A failed step fails
// the build.
class AuthorApp {
public:
    static int Run(const std::vector<std::string>& args);
};

}  // namespace ic::author
