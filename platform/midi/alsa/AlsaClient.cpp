/*
 * Speaks to the ALSA sequencer through one handle, shared by the calling thread and a receiving
 * thread. Calls that list, connect or send hold mutex_, and an index is resolved against a fresh
 * listing each time. The receiving thread takes no mutex_: it learns the chosen endpoints from
 * atomic keys, handles announcements first, then decodes the source's events and passes them
 * through the gate. That thread starts with the first input port or change procedure, whichever
 * comes first, and runs until the destructor wakes it.
 */
#include "platform/midi/alsa/AlsaClient.h"

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <vector>

namespace MidiSys_vst_rack_qx {

namespace {

// How long send waits for room in the sequencer's pool before it reports failure.
constexpr auto kSendRoomWait = std::chrono::seconds(2);

// Packs an address into one int that an atomic can hold. Client 20, port 1 gives 20 * 256 + 1 =
// 5121, and 5121 / 256 gives client 20 back. Both parts fit a byte, so keys are never negative and
// -1 can mean none.
int keyOf(const snd_seq_addr_t& address) {
    return address.client * 256 + address.port;
}

snd_seq_t* openSequencer() {
    snd_seq_t* sequencer = nullptr;
    // Non-blocking mode makes input and output return -EAGAIN instead of waiting; receiveAll and
    // output both rely on it.
    if (snd_seq_open(&sequencer, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0)
        return nullptr;
    return sequencer;
}

} // namespace

std::unique_ptr<AlsaClient> AlsaClient::open(const char* name) {
    snd_seq_t* sequencer = openSequencer();
    if (!sequencer)
        return nullptr;
    snd_seq_set_client_name(sequencer, name);
    return std::unique_ptr<AlsaClient>(new AlsaClient(sequencer));
}

bool AlsaClient::sequencerPresent() {
    snd_seq_t* probe = openSequencer();
    if (!probe)
        return false;
    snd_seq_close(probe);
    return true;
}

AlsaClient::AlsaClient(snd_seq_t* sequencer) : seq_(sequencer) {}

AlsaClient::~AlsaClient() {
    // The receiver uses both wakeFd_ and seq_, so it must be woken and joined before either is
    // closed.
    if (receiver_.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] auto written = ::write(wakeFd_, &one, sizeof one);
        receiver_.join();
    }
    if (wakeFd_ >= 0)
        ::close(wakeFd_);
    snd_seq_close(seq_);
}

int AlsaClient::clientId() const {
    return snd_seq_client_id(seq_);
}

// Walks every client and its ports, keeping ports that have all the requested capability bits.
// Callers hold mutex_. Positions hold only for this listing, as a port that comes or goes shifts
// those after it.
EndpointList<snd_seq_addr_t> AlsaClient::list(unsigned int capabilities) {
    EndpointList<snd_seq_addr_t> found;
    snd_seq_client_info_t* client;
    snd_seq_port_info_t* port;
    snd_seq_client_info_alloca(&client);
    snd_seq_port_info_alloca(&port);
    const int own = snd_seq_client_id(seq_);
    // Both queries look for the next number above the one set, so -1 starts at the first client,
    // and below at the first port.
    snd_seq_client_info_set_client(client, -1);
    while (snd_seq_query_next_client(seq_, client) >= 0) {
        const int id = snd_seq_client_info_get_client(client);
        if (id == SND_SEQ_CLIENT_SYSTEM || id == own)
            continue;
        snd_seq_port_info_set_client(port, id);
        snd_seq_port_info_set_port(port, -1);
        while (snd_seq_query_next_port(seq_, port) >= 0) {
            const unsigned int caps = snd_seq_port_info_get_capability(port);
            if ((caps & SND_SEQ_PORT_CAP_NO_EXPORT) || (caps & capabilities) != capabilities)
                continue;
            const snd_seq_addr_t address{
                static_cast<unsigned char>(id),
                static_cast<unsigned char>(snd_seq_port_info_get_port(port))};
            found.push_back(
                {{snd_seq_client_info_get_name(client), snd_seq_port_info_get_name(port)},
                 address});
        }
    }
    return found;
}

namespace {
// The SUBS bit is required too: without it a port does not let others subscribe.
constexpr unsigned int kSourceCaps = SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;
constexpr unsigned int kDestinationCaps = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;
} // namespace

int AlsaClient::sourceCount() {
    std::lock_guard lock(mutex_);
    return static_cast<int>(list(kSourceCaps).size());
}

int AlsaClient::destinationCount() {
    std::lock_guard lock(mutex_);
    return static_cast<int>(list(kDestinationCaps).size());
}

bool AlsaClient::sourceName(int index, EndpointName& name) {
    std::lock_guard lock(mutex_);
    return nameAt(list(kSourceCaps), index, name);
}

bool AlsaClient::destinationName(int index, EndpointName& name) {
    std::lock_guard lock(mutex_);
    return nameAt(list(kDestinationCaps), index, name);
}

bool AlsaClient::startReceiver() {
    if (receiver_.joinable())
        return true;
    // The descriptor must exist before the thread starts, since receiverLoop copies it into its
    // poll set once.
    wakeFd_ = eventfd(0, EFD_CLOEXEC);
    if (wakeFd_ < 0)
        return false;
    receiver_ = std::thread([this] { receiverLoop(); });
    return true;
}

bool AlsaClient::createInputPort(const char* name, ReadProc proc, void* context) {
    std::lock_guard lock(mutex_);
    if (inPort_ >= 0)
        return true;
    const int port =
        snd_seq_create_simple_port(seq_, name, SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE,
                                   SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    if (port < 0)
        return false;
    // The procedure is in place before the port can be connected. inPort_ is set last, so a failed
    // start leaves no port behind and a later call can try again.
    gate_.setProcedure(proc, context);
    if (!startReceiver()) {
        snd_seq_delete_simple_port(seq_, port);
        return false;
    }
    inPort_ = port;
    return true;
}

void AlsaClient::setEndpointsChangedProc(ChangeProc proc, void* context) {
    // Done before mutex_ is taken because set() waits for a running notice, whose procedure might
    // itself be waiting for mutex_.
    changes_.set(proc, context);
    std::lock_guard lock(mutex_);
    // Setting null keeps the announcement port, so exits of the destination are still noticed.
    if (!proc || announcePort_ >= 0)
        return;
    // A port of its own, hidden from every list, that hears the sequencer's announcements.
    const int port = snd_seq_create_simple_port(
        seq_, "announcements",
        SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE | SND_SEQ_PORT_CAP_NO_EXPORT,
        SND_SEQ_PORT_TYPE_APPLICATION);
    if (port < 0)
        return;
    if (snd_seq_connect_from(seq_, port, SND_SEQ_CLIENT_SYSTEM, SND_SEQ_PORT_SYSTEM_ANNOUNCE) < 0 ||
        !startReceiver()) {
        snd_seq_delete_simple_port(seq_, port);
        return;
    }
    announcePort_ = port;
}

bool AlsaClient::sourceConnected() {
    std::lock_guard lock(mutex_);
    if (!source_ || inPort_ < 0)
        return false;
    // The sequencer ends a subscription when either port exits.
    snd_seq_port_subscribe_t* subscription;
    // Asks the sequencer for the subscription from source_ to the input port; the query succeeds
    // only while it exists. source_ alone proves nothing, as it stays set after the source exits.
    snd_seq_port_subscribe_alloca(&subscription);
    const snd_seq_addr_t own{static_cast<unsigned char>(snd_seq_client_id(seq_)),
                             static_cast<unsigned char>(inPort_)};
    snd_seq_port_subscribe_set_sender(subscription, &*source_);
    snd_seq_port_subscribe_set_dest(subscription, &own);
    return snd_seq_get_port_subscription(seq_, subscription) == 0;
}

bool AlsaClient::destinationConnected() {
    std::lock_guard lock(mutex_);
    return destination_.has_value() && !destinationLost_;
}

// Runs on the receiving thread. Returns true for every announcement, even one that is ignored, so
// that receiveAll does not treat it as MIDI input.
bool AlsaClient::announced(const snd_seq_event_t& event) {
    if (event.source.client != SND_SEQ_CLIENT_SYSTEM ||
        event.source.port != SND_SEQ_PORT_SYSTEM_ANNOUNCE)
        return false;
    // The client's own ports are never listed: making them changes nothing for its owner.
    if (event.data.addr.client == snd_seq_client_id(seq_))
        return true;
    switch (event.type) {
    case SND_SEQ_EVENT_PORT_EXIT:
        // The flag is set before the notice goes out, so a listener that checks
        // destinationConnected in response sees the loss.
        if (keyOf(event.data.addr) == destinationKey_.load())
            destinationLost_ = true;
        changes_.notify();
        break;
    case SND_SEQ_EVENT_CLIENT_EXIT:
        // A client's exit names no port, so only the client part of the key is compared.
        if (event.data.addr.client == destinationKey_.load() / 256)
            destinationLost_ = true;
        changes_.notify();
        break;
    case SND_SEQ_EVENT_CLIENT_START:
    case SND_SEQ_EVENT_PORT_START:
    case SND_SEQ_EVENT_PORT_CHANGE:
        changes_.notify();
        break;
    default:
        break;
    }
    return true;
}

bool AlsaClient::connectSource(int index) {
    std::lock_guard lock(mutex_);
    if (inPort_ < 0)
        return false;
    const auto sources = list(kSourceCaps);
    const auto* source = endpointAt(sources, index);
    if (!source)
        return false;
    // Key and gate are set before subscribing, because events may arrive as soon as the
    // subscription stands and would otherwise be dropped. A failure undoes both.
    sourceKey_ = keyOf(source->address);
    gate_.open();
    if (snd_seq_connect_from(seq_, inPort_, source->address.client, source->address.port) < 0) {
        gate_.close();
        sourceKey_ = -1;
        return false;
    }
    source_ = source->address;
    return true;
}

void AlsaClient::disconnectSource() {
    std::lock_guard lock(mutex_);
    // Clearing the key makes the receiver skip further events; closing the gate then waits for a
    // delivery under way and blocks one already past the key check.
    sourceKey_ = -1;
    gate_.close();
    if (source_)
        snd_seq_disconnect_from(seq_, inPort_, source_->client, source_->port);
    source_.reset();
}

bool AlsaClient::createOutputPort(const char* name) {
    std::lock_guard lock(mutex_);
    if (outPort_ >= 0)
        return true;
    outPort_ =
        snd_seq_create_simple_port(seq_, name, SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
                                   SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    return outPort_ >= 0;
}

bool AlsaClient::selectDestination(int index) {
    std::lock_guard lock(mutex_);
    // The old choice is dropped first, so a bad index leaves no destination. Resetting the encoder
    // keeps half a message from running on into the new destination.
    destination_.reset();
    destinationKey_ = -1;
    destinationLost_ = false;
    encoder_.reset();
    if (outPort_ < 0)
        return false;
    const auto destinations = list(kDestinationCaps);
    if (const auto* destination = endpointAt(destinations, index)) {
        destination_ = destination->address;
        destinationKey_ = keyOf(destination->address);
    }
    return destination_.has_value();
}

void AlsaClient::clearDestination() {
    std::lock_guard lock(mutex_);
    destination_.reset();
    destinationKey_ = -1;
    encoder_.reset();
}

// Sends one event past the library's output buffer, straight to the destination without a queue.
// The caller holds mutex_ and has checked the port and destination.
bool AlsaClient::output(snd_seq_event_t& event) {
    snd_seq_ev_set_source(&event, static_cast<unsigned char>(outPort_));
    snd_seq_ev_set_dest(&event, destination_->client, destination_->port);
    snd_seq_ev_set_direct(&event);
    const auto deadline = std::chrono::steady_clock::now() + kSendRoomWait;
    for (;;) {
        const int result = snd_seq_event_output_direct(seq_, &event);
        if (result >= 0)
            return true;
        // Only -EAGAIN, a full pool, is worth retrying; other errors fail at once. The deadline
        // counts per event, so a packet split into several events may wait longer in total.
        if (result != -EAGAIN || std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool AlsaClient::send(const unsigned char* bytes, int length) {
    std::lock_guard lock(mutex_);
    if (outPort_ < 0 || !destination_ || length <= 0)
        return false;
    return encoder_.encode(bytes, length, [this](snd_seq_event_t& event) { return output(event); });
}

void AlsaClient::receiverLoop() {
    // Slot 0 is the wake descriptor and the sequencer's own follow it.
    const int count = snd_seq_poll_descriptors_count(seq_, POLLIN);
    std::vector<pollfd> fds(static_cast<std::size_t>(count) + 1);
    fds[0] = {wakeFd_, POLLIN, 0};
    snd_seq_poll_descriptors(seq_, fds.data() + 1, static_cast<unsigned int>(count), POLLIN);
    for (;;) {
        if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR)
            return;
        // Checked before reading, so shutdown does not wait for queued events to be delivered.
        if (fds[0].revents & POLLIN)
            return;
        receiveAll();
    }
}

// Reads until the sequencer has nothing left. One read may fetch several events into the library's
// buffer, where poll would not see them, so stopping early could leave them waiting.
void AlsaClient::receiveAll() {
    for (;;) {
        snd_seq_event_t* event = nullptr;
        const int result = snd_seq_event_input(seq_, &event);
        if (result == -ENOSPC) // the kernel dropped events; what follows is still good
            continue;
        if (result < 0 || !event)
            return;
        if (announced(*event))
            continue;
        // Drops events from other senders, for instance a client that subscribed itself to the
        // input port.
        if (keyOf(event->source) != sourceKey_.load())
            continue;
        // The bytes may point into the event or the decoder's buffer, so they are delivered before
        // the next event is read.
        const auto bytes = decoder_.decode(*event);
        gate_.deliver(bytes.data(), static_cast<int>(bytes.size()));
    }
}

} // namespace MidiSys_vst_rack_qx
