#!/usr/bin/python3
"""Presents MIDI ports under a JACK client name of one's choice, as a MIDI bridge would.

Usage: jack_midi_ports.py CLIENT out:NAME... in:NAME...
Registers each "out:" port as a MIDI output (a source other clients read from) and each "in:"
port as a MIDI input, activates, prints "ready" and stays until it is stopped.
"""
import signal
import sys

import jack


def main():
    client = jack.Client(sys.argv[1], no_start_server=True)
    for spec in sys.argv[2:]:
        kind, name = spec.split(":", 1)
        if kind == "out":
            client.midi_outports.register(name)
        else:
            client.midi_inports.register(name)
    client.activate()
    print("ready", flush=True)
    signal.pause()


if __name__ == "__main__":
    main()
