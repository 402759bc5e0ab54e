#pragma once

#include <string>
#include <vector>

namespace krqx::testsupport {

// JACK's machine-wide table of running servers (/dev/shm/jack-shm-registry, eight places). A
// jackd takes a place when it starts and gives it back when it ends cleanly; one killed
// outright (a test runner's time-out kills a test's whole process tree) keeps it, and JACK frees
// a place only for a server of the same name. Since every test server has a name of its own,
// such places add up until no jackd of the machine starts ("Too many servers already active").
//
// Frees the places of test servers (names starting with prefix) whose process is gone, under
// JACK's own lock of the table, as jackd frees a place of its own name; places of other servers
// and of running ones are left alone. The names freed; none when the table is missing, locked
// by no one's semaphore, or not laid out as this JACK lays it out.
std::vector<std::string> reclaimDeadServers(const std::string& prefix);
// The names of the servers that hold a place (none when there is no table).
std::vector<std::string> registeredServers();

} // namespace krqx::testsupport
