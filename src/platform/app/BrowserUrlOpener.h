#pragma once

#include "platform/services/IUrlOpener.h"

namespace ic {

// Opens addresses in the desktop's browser.
class BrowserUrlOpener final : public IUrlOpener {
public:
    bool Open(const std::string& url) override;
};

}  // namespace ic
