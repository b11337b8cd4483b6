#pragma once

#include <deque>
#include <functional>

namespace ic {

// Service callbacks waiting for the frame loop. Each RunDue() runs what was
// posted before it began; what those calls post waits for the next one.
class MainThreadQueue {
public:
    void Post(std::function<void()> call) { pending_.push_back(std::move(call)); }
    void RunDue() {
        size_t due = pending_.size();
        while (due-- > 0 && !pending_.empty()) {
            auto call = std::move(pending_.front());
            pending_.pop_front();
            call();
        }
    }
    bool empty() const { return pending_.empty(); }

private:
    std::deque<std::function<void()>> pending_;
};

}  // namespace ic
