/*
 * Passes addresses on to Application::OpenURL and returns its answer.
 */
#include "platform/app/BrowserUrlOpener.h"

#include "platform/app/Application.h"

namespace ic {

bool BrowserUrlOpener::Open(const std::string& url) { return Application::OpenURL(url); }

}  // namespace ic
