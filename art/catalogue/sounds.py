"""The default sounds: short tunes on the notes and in the timbre of a group's voice."""

import math
import struct
import subprocess
import tempfile
import wave
from dataclasses import dataclass
from pathlib import Path

RATE = 16000
TICKS = 96  # of a MIDI beat; a step of a tune is one beat


@dataclass(frozen=True)
class Voice:
    root: int  # MIDI note number
    scale: tuple  # five notes, in semitones above the root
    step: float  # seconds
    ring: str  # the group's own melody, written like TUNES
    program: int  # General MIDI instrument
    partials: tuple  # (multiple of the pitch, level, decay per second)


PENTATONIC = (0, 2, 4, 7, 9)
MINOR_PENTATONIC = (0, 3, 5, 7, 10)

FLUTE = Voice(72, PENTATONIC, 0.14, "0 2 3 . 2 3 5 . 4 3 2 3 0 . . .", 79, ((1, 1, 9), (3, 0.12, 14)))
KALIMBA = Voice(69, MINOR_PENTATONIC, 0.16, "0 . 3 2 3 . 5 4 3 . 1 2 0 . . .", 108,
                ((1, 1, 7), (2, 0.15, 12), (5.4, 0.12, 40)))
CHIME = Voice(74, PENTATONIC, 0.15, "5 3 1 3 6 3 1 3 5 4 2 4 5 . . .", 8,
              ((1, 1, 6), (2, 0.25, 8), (4, 0.12, 16)))
HARP = Voice(68, PENTATONIC, 0.13, "0 2 3 5 7 . 6 5 4 . 3 4 5 . . .", 46,
             ((1, 1, 6), (2, 0.45, 9), (3, 0.2, 13), (4, 0.08, 18)))
GLASS = Voice(71, PENTATONIC, 0.17, "0 3 6 . 5 . 3 4 1 4 7 . 5 . . .", 11,
              ((1, 1, 5), (1.004, 0.5, 5), (2, 0.2, 7), (4, 0.1, 14)))
MARIMBA = Voice(67, MINOR_PENTATONIC, 0.12, "0 0 3 . 0 4 . 3 5 . 4 3 4 5 . .", 12,
                ((1, 1, 10), (4, 0.3, 30), (9.2, 0.05, 60)))

# A figure is a degree of the voice's scale and a dot is a rest.
TUNES = {
    "ring_family": "2 3 5 . 2 3 6 . 5 3 2 1 0 .",
    "ring_unknown": "3 5 3 5 . . 3 5 3 5 .",
    "message": "3 5 7",
    "message_email": "5 3 6",
    "message_voicemail": "2 . 2 5",
    "alarm": "5 5 5 . 5 5 5 . 7 7 7 . 7 7 7",
    "alarm_calendar": "3 2 5 . 5",
    "power_on": "0 2 3 5 . 7",
    "power_off": "7 5 3 2 . 0",
    "system_battery": "3 . 1 . 0",
    "system_key": "5",
    "system_network": "0 3",
    "system_roaming": "3 0 3",
}


def _notes(tune, voice):
    """(step, MIDI note number) of every note."""
    figures = f"{voice.ring} {voice.ring}" if tune == "ring" else TUNES[tune]
    degrees = [(step, int(figure)) for step, figure in enumerate(figures.split()) if figure != "."]
    return [(step, voice.root + 12 * (degree // 5) + voice.scale[degree % 5]) for step, degree in degrees]


def _save_midi(notes, voice, path):
    track = b"\x00\xff\x51\x03" + round(voice.step * 1e6).to_bytes(3, "big") + bytes([0, 0xC0, voice.program])
    pitches = dict(notes)
    # Events lie one beat apart, so that every delay fits into a single byte.
    for step in range(max(pitches) + 3):
        pitch = pitches.get(step)
        on, off = (bytes([0x90, pitch, 100]), bytes([0x80, pitch, 0])) if pitch else (b"\xff\x01\x00",) * 2
        track += b"\x00" + on + bytes([TICKS]) + off
    track += b"\x00\xff\x2f\x00"
    path.write_bytes(b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS) + b"MTrk" + struct.pack(">I", len(track)) + track)


def _pluck(pitch, voice, seconds):
    frequency = 440 * 2 ** ((pitch - 69) / 12)
    partials = [partial for partial in voice.partials if partial[0] * frequency < RATE / 2]
    for i in range(round(seconds * RATE)):
        time = i / RATE
        # Short ramps at both ends keep the note from clicking.
        envelope = min(time / 0.004, 1, (seconds - time) / 0.08)
        yield envelope * sum(
            level * math.exp(-decay * time) * math.sin(math.tau * multiple * frequency * time)
            for multiple, level, decay in partials
        )


def _save_wav(notes, voice, path):
    ring_out = 0.6 if len(notes) > 1 else 0.12
    samples = [0.0] * (round((notes[-1][0] * voice.step + ring_out) * RATE) + 1)
    for step, pitch in notes:
        for i, value in enumerate(_pluck(pitch, voice, ring_out), int(step * voice.step * RATE)):
            samples[i] += value
    gain = 0.6 * 32767 / max(map(abs, samples))
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(value * gain) for value in samples)))


def save(tune, voice, path):
    """Writes a tune in the format that the extension names."""
    notes = _notes(tune, voice)
    if path.suffix == ".mid":
        _save_midi(notes, voice, path)
    elif path.suffix == ".wav":
        _save_wav(notes, voice, path)
    else:
        with tempfile.TemporaryDirectory() as folder:
            source = Path(folder, "tune.wav")
            _save_wav(notes, voice, source)
            encoders = {
                ".mp3": ["lame", "--quiet", "-b", "48", "--resample", "32", source, path],
                ".amr": ["sox", "-D", source, "-r", "8000", "-C", "7", "-t", "amr-nb", path],
            }
            subprocess.run(encoders[path.suffix], check=True)
