#include "engine/StopSignal.h"

#include <algorithm>
#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

void StopSignal::raise()
{
    const std::lock_guard<std::mutex> locker(m_lock);
    m_raised.store(true);
    if (m_descriptor >= 0) {
        const std::uint64_t one = 1;
        // Only a counter at its maximum refuses the write, and that one is readable already.
        [[maybe_unused]] const ssize_t written = write(m_descriptor, &one, sizeof one);
    }
    // A follower's relay is undone under this same lock, so no follower is gone while it is raised here.
    for (StopSignal* follower : m_followers) {
        follower->raise();
    }
}

StopSignal::Relay::Relay(StopSignal& from, StopSignal& to)
    : m_from(from)
    , m_to(to)
{
    const std::lock_guard<std::mutex> locker(from.m_lock);
    from.m_followers.push_back(&to);
    if (from.m_raised.load()) {
        to.raise();
    }
}

StopSignal::Relay::~Relay()
{
    const std::lock_guard<std::mutex> locker(m_from.m_lock);
    auto& followers = m_from.m_followers;
    followers.erase(std::find(followers.begin(), followers.end(), &m_to));
}

StopSignal::Watch::Watch(StopSignal& signal)
    : m_signal(signal)
{
    const std::lock_guard<std::mutex> locker(signal.m_lock);
    m_descriptor = eventfd(signal.m_raised.load() ? 1 : 0, EFD_CLOEXEC | EFD_NONBLOCK);
    signal.m_descriptor = m_descriptor;
}

StopSignal::Watch::~Watch()
{
    const std::lock_guard<std::mutex> locker(m_signal.m_lock);
    m_signal.m_descriptor = -1;
    if (m_descriptor >= 0) {
        close(m_descriptor);
    }
}
