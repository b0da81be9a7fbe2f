--TEST--
Ports: the library's example programs, through Sondrix and in C making the same calls on a loopback device, print the same text and render the same bytes: playing, HRTF with stereo angles, the offset with its latency in double precision, reverb, two rooms' reverbs through a portal, streaming, the loopback callback, and the tone generator's every waveform
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
require __DIR__ . '/ports.inc';
$programs = [['play'], ['hrtf'], ['latency'], ['reverb'], ['multireverb'], ['stream'], ['loopback'],
             ['tonegen', 'sine', '1000', '44100', '2'], ['tonegen', 'square', '440', '22050', '2'],
             ['tonegen', 'sawtooth', '440', '22050', '1'], ['tonegen', 'triangle', '880', '44100', '2'],
             ['tonegen', 'impulse', '50', '8000', '2'], ['tonegen', 'noise', '1000', '11025', '2']];
foreach ($programs as $p) {
    echo str_pad(implode(' ', $p) . ':', 32), port_compare($p[0], array_slice($p, 1), ['ALSOFT_DRIVERS' => 'null']), "\n";
}
?>
--EXPECTF--
play:                           same text (1 lines), status 0; same render (352800 bytes)
hrtf:                           same text (%d lines), status 0; same render (176400 bytes)
latency:                        same text (1 lines), status 0; same render (529200 bytes)
reverb:                         same text (1 lines), status 0; same render (264600 bytes)
multireverb:                    same text (2 lines), status 0; same render (1412964 bytes)
stream:                         same text (2 lines), status 0; same render (352800 bytes)
loopback:                       same text (0 lines), status 0; same render (708608 bytes)
tonegen sine 1000 44100 2:      same text (2 lines), status 0; same render (385920 bytes)
tonegen square 440 22050 2:     same text (2 lines), status 0; same render (384000 bytes)
tonegen sawtooth 440 22050 1:   same text (1 lines), status 0; same render (192000 bytes)
tonegen triangle 880 44100 2:   same text (2 lines), status 0; same render (385920 bytes)
tonegen impulse 50 8000 2:      same text (2 lines), status 0; same render (384000 bytes)
tonegen noise 1000 11025 2:     same text (2 lines), status 0; same render (384000 bytes)
