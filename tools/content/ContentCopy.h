#pragma once

namespace ic::author {

struct AuthoringContext;

// Resources that ship as written: the configuration assets and text lists.
class ContentCopy {
public:
    static bool CopyConfiguration(AuthoringContext& context);
};

}  // namespace ic::author
