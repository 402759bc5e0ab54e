#!/usr/bin/python3
"""Sends MIDI messages from a JACK client of its own, as an outside program would.

Usage: jack_midi_send.py HEX...
Each HEX is one message (for example F0437F00F7). The client "krqx-outside-sender" waits until
its port "out" is connected, then sends each message as one JACK MIDI event, in order, prints
"sent" and ends.
"""
import sys
import threading
import time

import jack


def main():
    messages = [bytes.fromhex(h) for h in sys.argv[1:]]
    client = jack.Client("krqx-outside-sender", no_start_server=True)
    port = client.midi_outports.register("out")
    done = threading.Event()
    connected_cycles = [0]

    @client.set_process_callback
    def process(frames):
        port.clear_buffer()
        if not port.connections:
            connected_cycles[0] = 0
            return
        # A new connection shows in the client's view of the graph before the server's running
        # graph carries it: an event written in that cycle can be lost, so the first message
        # waits a few cycles.
        connected_cycles[0] += 1
        if connected_cycles[0] < 3:
            return
        # One message per cycle: every receiver sees them as separate events, in order.
        if messages:
            port.write_midi_event(0, messages.pop(0))
        elif not done.is_set():
            done.set()

    client.activate()
    if not done.wait(30):
        sys.exit("messages were not sent in time")
    time.sleep(0.05)  # let the last cycle reach the receiver before the port goes
    print("sent", flush=True)
    client.deactivate()
    client.close()


if __name__ == "__main__":
    main()
