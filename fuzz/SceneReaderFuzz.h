#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ic::fuzz {

enum class ReadOutcome { Loaded, Rejected };

// Reads the text as a scene document in an engine of its own. A loaded scene is
// then woken, run for a frame, copied and unloaded; a rejected one must leave
// nothing behind, or the process aborts. Exceptions other than SceneFormatError
// are the reader's faults and leave this function (libFuzzer reports them as crashes).
ReadOutcome FeedSceneDocument(std::string_view text);

}  // namespace ic::fuzz

// libFuzzer's entry points; the replay test calls them too.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
