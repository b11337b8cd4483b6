#pragma once

namespace ic::author {

struct AuthoringContext;

// Resources that ship as written: the configuration asset and text lists.
class ContentCopy {
public:
    static bool CopyGameConfig(AuthoringContext& context);
};

}  // namespace ic::author
