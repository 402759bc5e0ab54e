#pragma once

namespace EvtSrv_vst_rack_qx {

// Results of the event-port layer. Services above it pass codes of their own through
// receiveMain; the port layer forwards any code unchanged, so results travel as unsigned int.
enum _EventResult : unsigned int {
    EvtResult_Success = 1,
    EvtResult_NoServer = 3,          // connect: no transport knows the server name
    EvtResult_AlreadyConnected = 4,  // connect: already connected to that server
    EvtResult_AlreadyPublic = 6,     // thread transport: name was public (older port replaced)
    EvtResult_NotPublic = 7,         // thread transport: the port was not public
    EvtResult_NoDirectPort = 8,      // direct transport: no such port or connection
    EvtResult_NoThreadPort = 9,      // thread transport: no public port of that name
    EvtResult_FifoError = 10,        // FIFO transport: pipe could not be opened, read or written
    EvtResult_SocketError = 11,      // socket transport: connection, read or write failed
    EvtResult_SyncTimeOut = 12,      // no reply within the synchronous time-out
    EvtResult_NoIndex = 13,          // no client or server connection with that index
    EvtResult_EmptyName = 14,        // empty port name
    EvtResult_NotConnected = 15,     // not connected, not found, or not offered
    EvtResult_Suspended = 17,        // internal: receiver on hold, event must be queued
    EvtResult_Discarded = 18,        // dropped because the receiver is on hold
    EvtResult_Deferred = 19,         // internal: accepted during a synchronous wait
    EvtResult_SuspendRetryOver = 20, // receiver stayed on hold through all synchronous tries
};

} // namespace EvtSrv_vst_rack_qx
