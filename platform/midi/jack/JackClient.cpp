#include "platform/midi/jack/JackClient.h"

#include <jack/midiport.h>
#include <jack/session.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <set>
#include <string>

namespace MidiSys_vst_rack_qx {

namespace {

// Received events wait here for the receiving thread; a bulk dump of many kilobytes fits.
constexpr std::size_t kInputRingBytes = 1 << 18;
// Sent packets wait here for the next process cycle.
constexpr std::size_t kOutputRingBytes = 1 << 16;
// The most cycles sent packets wait for a new connection to be routed: the server routes it
// within a cycle or two, and a destination that went away meanwhile must not hold them for good.
constexpr unsigned int kMostCyclesToRoute = 16;
// A packet larger than this is queued in pieces, so that one always fits the output ring.
constexpr std::size_t kLargestQueuedPiece = 1 << 14;
// How long send waits for room in the output ring before it reports failure.
constexpr auto kSendRoomWait = std::chrono::seconds(2);

using Length = std::uint32_t;

// The server names of the clients this process has open, by the name asked for at opening.
std::mutex familiesMutex;
std::map<std::string, std::multiset<std::string>> families;

void joinFamily(const std::string& family, const std::string& name) {
    std::lock_guard lock(familiesMutex);
    families[family].insert(name);
}

void leaveFamily(const std::string& family, const std::string& name) {
    std::lock_guard lock(familiesMutex);
    const auto found = families.find(family);
    if (found == families.end())
        return;
    if (const auto member = found->second.find(name); member != found->second.end())
        found->second.erase(member);
    if (found->second.empty())
        families.erase(found);
}

bool inFamily(const std::string& family, const std::string& name) {
    std::lock_guard lock(familiesMutex);
    const auto found = families.find(family);
    return found != families.end() && found->second.count(name) != 0;
}

jack_client_t* openClient(const char* name) {
    jack_status_t status{};
    return jack_client_open(name, JackNoStartServer, &status);
}

// The client's name as the server lists its ports. jackd gives the numbered name back as the
// client's own; PipeWire's library keeps the name asked for there and numbers only what other
// clients see, which its name for the client's id tells.
std::string serverName(jack_client_t* client) {
    std::string name = jack_get_client_name(client);
    if (char* uuid = jack_client_get_uuid(client)) {
        if (char* listed = jack_get_client_name_by_uuid(client, uuid)) {
            name = listed;
            jack_free(listed);
        }
        jack_free(uuid);
    }
    return name;
}

} // namespace

std::unique_ptr<JackClient> JackClient::open(const char* name) {
    jack_client_t* client = openClient(name);
    if (!client)
        return nullptr;
    std::unique_ptr<JackClient> made(new JackClient(client, name));
    joinFamily(made->family_, made->clientName());
    if (jack_set_process_callback(client, &JackClient::processCallback, made.get()) != 0)
        return nullptr;
    jack_on_shutdown(client, &JackClient::shutdownCallback, made.get());
    // The server takes callbacks only before the client is activated.
    if (jack_set_port_registration_callback(client, &JackClient::registrationCallback,
                                            made.get()) != 0)
        return nullptr;
    if (jack_activate(client) != 0)
        return nullptr;
    return made;
}

bool JackClient::serverRunning() {
    jack_client_t* probe = openClient("probe");
    if (!probe)
        return false;
    jack_client_close(probe);
    return true;
}

JackClient::JackClient(jack_client_t* client, std::string family)
    : client_(client), family_(std::move(family)), name_(serverName(client)),
      inRing_(jack_ringbuffer_create(kInputRingBytes)),
      outRing_(jack_ringbuffer_create(kOutputRingBytes)), readBuffer_(kInputRingBytes) {
    sem_init(&inputReady_, 0, 0);
}

JackClient::~JackClient() {
    // No process cycle runs once the clients are closed, so the rings can go afterwards.
    if (jack_client_t* input = inClient_.exchange(nullptr)) {
        leaveFamily(family_, inName_);
        jack_client_close(input);
    }
    leaveFamily(family_, clientName());
    jack_client_close(client_);
    if (receiver_.joinable()) {
        stopping_ = true;
        sem_post(&inputReady_);
        receiver_.join();
    }
    sem_destroy(&inputReady_);
    jack_ringbuffer_free(inRing_);
    jack_ringbuffer_free(outRing_);
}

int JackClient::processCallback(jack_nframes_t frames, void* self) {
    static_cast<JackClient*>(self)->transmit(frames);
    return 0;
}

int JackClient::inputCallback(jack_nframes_t frames, void* self) {
    static_cast<JackClient*>(self)->receive(frames);
    return 0;
}

bool JackClient::isOwn(jack_port_t* port) const {
    jack_client_t* input = inClient_.load();
    if (jack_port_is_mine(client_, port) || (input && jack_port_is_mine(input, port)))
        return true;
    const std::string name = jack_port_name(port);
    return inFamily(family_, name.substr(0, name.find(':')));
}

bool JackClient::openInputClient() {
    const std::string name = clientName() + " In";
    jack_client_t* input = openClient(name.c_str());
    if (!input)
        return false;
    inName_ = serverName(input);
    joinFamily(family_, inName_);
    const auto fail = [this, input] {
        leaveFamily(family_, inName_);
        jack_client_close(input);
        return false;
    };
    if (jack_set_process_callback(input, &JackClient::inputCallback, this) != 0)
        return fail();
    jack_on_shutdown(input, &JackClient::shutdownCallback, this);
    if (jack_activate(input) != 0)
        return fail();
    inClient_ = input;
    return true;
}

void JackClient::shutdownCallback(void* self) {
    static_cast<JackClient*>(self)->alive_ = false;
}

void JackClient::registrationCallback(jack_port_id_t id, int registered, void* self) {
    auto* client = static_cast<JackClient*>(self);
    // The client's own ports are never listed: making them changes nothing for its owner.
    jack_port_t* port = registered ? jack_port_by_id(client->client_, id) : nullptr;
    if (port && client->isOwn(port))
        return;
    client->changes_.notify();
}

void JackClient::setEndpointsChangedProc(ChangeProc proc, void* context) {
    changes_.set(proc, context);
}

bool JackClient::sourceConnected() {
    std::lock_guard lock(mutex_);
    jack_port_t* port = inPort_;
    return alive_ && port && receiving_ && !sourceName_.empty() &&
           jack_port_connected_to(port, sourceName_.c_str()) > 0;
}

bool JackClient::destinationConnected() {
    std::lock_guard lock(mutex_);
    jack_port_t* port = outPort_;
    return alive_ && port && hasDestination_ && !destinationName_.empty() &&
           jack_port_connected_to(port, destinationName_.c_str()) > 0;
}

void JackClient::receive(jack_nframes_t frames) {
    jack_port_t* port = inPort_.load(std::memory_order_acquire);
    if (!port)
        return;
    void* buffer = jack_port_get_buffer(port, frames);
    const jack_nframes_t count = jack_midi_get_event_count(buffer);
    bool queued = false;
    for (jack_nframes_t i = 0; i < count; ++i) {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, buffer, i) != 0 || event.size == 0)
            continue;
        if (!receiving_.load(std::memory_order_acquire))
            continue;
        const Length length = static_cast<Length>(event.size);
        if (jack_ringbuffer_write_space(inRing_) < sizeof length + length) {
            droppedInput_.fetch_add(1, std::memory_order_relaxed);
            continue;
        }
        jack_ringbuffer_write(inRing_, reinterpret_cast<const char*>(&length), sizeof length);
        jack_ringbuffer_write(inRing_, reinterpret_cast<const char*>(event.buffer), length);
        queued = true;
    }
    if (queued)
        sem_post(&inputReady_);
}

void JackClient::transmit(jack_nframes_t frames) {
    jack_port_t* port = outPort_.load(std::memory_order_acquire);
    if (!port)
        return;
    void* buffer = jack_port_get_buffer(port, frames);
    jack_midi_clear_buffer(buffer);
    // The server routes a new connection from some later cycle on; until a cycle sees it,
    // what is sent stays in the ring rather than leave through a port that nobody reads yet.
    if (connectionPending_.load(std::memory_order_acquire)) {
        if (jack_port_connected(port) <= 0 && ++cyclesWaited_ < kMostCyclesToRoute)
            return;
        connectionPending_.store(false, std::memory_order_release);
    }
    for (;;) {
        if (outRemaining_ == 0) {
            if (jack_ringbuffer_read_space(outRing_) < sizeof(Length))
                return;
            jack_ringbuffer_read(outRing_, reinterpret_cast<char*>(&outRemaining_), sizeof(Length));
        }
        // The sender writes a packet's bytes right after its length; wait a cycle if they are
        // not all there yet, and write what the port buffer still takes.
        const std::size_t room = jack_midi_max_event_size(buffer);
        std::size_t piece = std::min<std::size_t>(outRemaining_, room);
        if (piece == 0 || jack_ringbuffer_read_space(outRing_) < piece)
            return;
        jack_midi_data_t* event = jack_midi_event_reserve(buffer, 0, piece);
        if (!event)
            return;
        jack_ringbuffer_read(outRing_, reinterpret_cast<char*>(event), piece);
        outRemaining_ -= static_cast<Length>(piece);
    }
}

void JackClient::receiverLoop() {
    for (;;) {
        while (sem_wait(&inputReady_) != 0 && errno == EINTR) {
        }
        if (stopping_)
            return;
        Length length = 0;
        while (jack_ringbuffer_read_space(inRing_) >= sizeof length) {
            jack_ringbuffer_peek(inRing_, reinterpret_cast<char*>(&length), sizeof length);
            if (jack_ringbuffer_read_space(inRing_) < sizeof length + length)
                break;
            jack_ringbuffer_read_advance(inRing_, sizeof length);
            jack_ringbuffer_read(inRing_, reinterpret_cast<char*>(readBuffer_.data()), length);
            gate_.deliver(readBuffer_.data(), static_cast<int>(length));
        }
    }
}

EndpointList<std::string> JackClient::list(unsigned long flags) {
    EndpointList<std::string> found;
    if (!alive_)
        return found;
    const char** names = jack_get_ports(client_, nullptr, JACK_DEFAULT_MIDI_TYPE, flags);
    if (!names)
        return found;
    for (const char** name = names; *name; ++name) {
        jack_port_t* port = jack_port_by_name(client_, *name);
        if (!port || isOwn(port))
            continue;
        const std::string full = *name;
        found.push_back({{full.substr(0, full.find(':')), jack_port_short_name(port)}, full});
    }
    jack_free(names);
    return found;
}

int JackClient::sourceCount() {
    return static_cast<int>(list(JackPortIsOutput).size());
}

int JackClient::destinationCount() {
    return static_cast<int>(list(JackPortIsInput).size());
}

bool JackClient::sourceName(int index, EndpointName& name) {
    return nameAt(list(JackPortIsOutput), index, name);
}

bool JackClient::destinationName(int index, EndpointName& name) {
    return nameAt(list(JackPortIsInput), index, name);
}

bool JackClient::createInputPort(const char* name, ReadProc proc, void* context) {
    std::lock_guard lock(mutex_);
    if (inPort_)
        return true;
    if (!inClient_.load() && !openInputClient())
        return false;
    jack_port_t* port =
        jack_port_register(inClient_.load(), name, JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    if (!port)
        return false;
    gate_.setProcedure(proc, context);
    receiver_ = std::thread([this] { receiverLoop(); });
    inPort_.store(port, std::memory_order_release);
    return true;
}

bool JackClient::connectSource(int index) {
    std::lock_guard lock(mutex_);
    jack_port_t* port = inPort_;
    if (!port)
        return false;
    const auto sources = list(JackPortIsOutput);
    const auto* source = endpointAt(sources, index);
    if (!source)
        return false;
    gate_.open();
    receiving_ = true;
    // The server may tell one client of a port another client registered only a little later
    // (PipeWire's JACK tells each client on its own): the input's own client knows its port at
    // once, the other one may know a source that has just appeared first.
    const std::string destination = jack_port_name(port);
    int result = jack_connect(inClient_.load(), source->address.c_str(), destination.c_str());
    if (result != 0 && result != EEXIST)
        result = jack_connect(client_, source->address.c_str(), destination.c_str());
    if (result == 0 || result == EEXIST) {
        sourceName_ = source->address;
        return true;
    }
    receiving_ = false;
    gate_.close();
    return false;
}

void JackClient::disconnectSource() {
    std::lock_guard lock(mutex_);
    receiving_ = false;
    gate_.close();
    sourceName_.clear();
    if (jack_port_t* port = inPort_)
        jack_port_disconnect(inClient_.load(), port);
}

bool JackClient::createOutputPort(const char* name) {
    std::lock_guard lock(mutex_);
    if (outPort_)
        return true;
    jack_port_t* port =
        jack_port_register(client_, name, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    outPort_.store(port, std::memory_order_release);
    return port != nullptr;
}

bool JackClient::selectDestination(int index) {
    std::lock_guard lock(mutex_);
    jack_port_t* port = outPort_;
    if (!port)
        return false;
    cyclesWaited_ = 0;
    connectionPending_.store(true, std::memory_order_release);
    jack_port_disconnect(client_, port);
    hasDestination_ = false;
    const auto destinations = list(JackPortIsInput);
    const auto* destination = endpointAt(destinations, index);
    const int result =
        destination ? jack_connect(client_, jack_port_name(port), destination->address.c_str())
                    : ENOENT;
    hasDestination_ = result == 0 || result == EEXIST;
    destinationName_ = hasDestination_ ? destination->address : std::string();
    if (!hasDestination_)
        connectionPending_.store(false, std::memory_order_release);
    return hasDestination_;
}

void JackClient::clearDestination() {
    std::lock_guard lock(mutex_);
    hasDestination_ = false;
    destinationName_.clear();
    connectionPending_.store(false, std::memory_order_release);
    if (jack_port_t* port = outPort_)
        jack_port_disconnect(client_, port);
}

bool JackClient::send(const unsigned char* bytes, int length) {
    std::lock_guard lock(mutex_);
    if (!alive_ || !outPort_ || !hasDestination_ || length <= 0)
        return false;
    std::size_t left = static_cast<std::size_t>(length);
    while (left > 0) {
        const Length piece = static_cast<Length>(std::min(left, kLargestQueuedPiece));
        const auto deadline = std::chrono::steady_clock::now() + kSendRoomWait;
        while (jack_ringbuffer_write_space(outRing_) < sizeof piece + piece) {
            if (!alive_ || std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        jack_ringbuffer_write(outRing_, reinterpret_cast<const char*>(&piece), sizeof piece);
        jack_ringbuffer_write(outRing_, reinterpret_cast<const char*>(bytes), piece);
        bytes += piece;
        left -= piece;
    }
    return true;
}

std::string JackClient::clientName() const {
    return name_;
}

std::string JackClient::inputPortName() const {
    jack_port_t* port = inPort_;
    return port ? jack_port_name(port) : "";
}

std::string JackClient::outputPortName() const {
    jack_port_t* port = outPort_;
    return port ? jack_port_name(port) : "";
}

} // namespace MidiSys_vst_rack_qx
