--TEST--
examples/wav.php: PCM WAV files of each kind load; anything else fails with a clear reason
--FILE--
<?php
require __DIR__ . '/../../examples/wav.php';

$chunk = fn(string $id, string $body) => $id . pack('V', strlen($body)) . $body . (strlen($body) & 1 ? "\0" : '');
$fmt = fn(int $tag, int $channels, int $rate, int $bits) =>
    $chunk('fmt ', pack('vvVVvv', $tag, $channels, $rate, $rate * $channels * $bits / 8, $channels * $bits / 8, $bits));
$riff = fn(string ...$chunks) => 'RIFF' . pack('V', 4 + strlen(implode('', $chunks))) . 'WAVE' . implode('', $chunks);
$extensible = $chunk('fmt ', pack('vvVVvv', 0xFFFE, 2, 22050, 88200, 4, 16) . pack('vvV', 22, 16, 3)
    . pack('v', 1) . "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71");

$files = [
    'mono 8'                  => wav_build("\x80\x81\x82", 8000, 1, 8),
    'mono 16'                 => wav_build("\1\0\2\0", 22050, 1, 16),
    'stereo 8'                => wav_build("\x80\x80\x81\x81", 44100, 2, 8),
    'stereo 16'               => wav_build(str_repeat("\1\0\2\0", 3), 48000, 2, 16),
    'data first, LIST between, odd chunk' => $riff($chunk('data', "\x10\x20\x30"), $chunk('LIST', 'INFOxyz'),
                                                   $fmt(1, 1, 11025, 8)),
    'extensible PCM'          => $riff($extensible, $chunk('data', "\1\0\2\0")),
    'float samples'           => $riff($fmt(3, 1, 44100, 32), $chunk('data', "\0\0\0\0")),
    'ADPCM'                   => $riff($fmt(2, 1, 44100, 4), $chunk('data', "\0\0")),
    '24 bit'                  => $riff($fmt(1, 1, 44100, 24), $chunk('data', "\0\0\0")),
    'six channels'            => $riff($fmt(1, 6, 44100, 16), $chunk('data', str_repeat("\0", 12))),
    'truncated data'          => substr(wav_build(str_repeat("\1\0", 100), 8000), 0, 100),
    'half a frame'            => wav_build("\1\0\2", 8000, 1, 16),
    'no data chunk'           => $riff($fmt(1, 1, 8000, 8)),
    'no fmt chunk'            => $riff($chunk('data', "\x80")),
    'not RIFF'                => 'ID3' . str_repeat("\0", 40),
    'empty'                   => '',
];
foreach ($files as $what => $bytes) {
    $path = tempnam(sys_get_temp_dir(), 'wav');
    file_put_contents($path, $bytes);
    try {
        $wav = wav_load($path);
        printf("%-38s format %d, %d Hz, %d ch, %d bit, data %s\n", $what, $wav['format'], $wav['frequency'],
            $wav['channels'], $wav['bits'], bin2hex($wav['data']));
    } catch (WavException $e) {
        printf("%-38s %s\n", $what, str_replace($path, 'FILE', $e->getMessage()));
    }
    unlink($path);
}
try {
    wav_load('/nonexistent/file.wav');
} catch (WavException $e) {
    echo $e->getMessage(), "\n";
}

// The writer: what a loopback device renders, written in chunks, reads back whole.
$path = tempnam(sys_get_temp_dir(), 'sondrix-wav');
foreach ([ALC_SHORT_SOFT => pack('s*', 1, -2, 3, -4, 5, -6), ALC_FLOAT_SOFT => pack('g*', 0.5, -0.25, 1.0, -1.0)] as $type => $samples) {
    $w = wav_writer_open($path, 48000, 2, $type);
    foreach (str_split($samples, 4) as $frame) {
        wav_writer_append($w, $frame);
    }
    wav_writer_close($w);
    clearstatcache();
    $wav = wav_load($path);
    printf("written %s: %d Hz, %d ch, %d bit%s, %s, %d bytes on disk\n", $type === ALC_FLOAT_SOFT ? 'float' : '16-bit',
        $wav['frequency'], $wav['channels'], $wav['bits'], $wav['float'] ? ' float' : '',
        $wav['data'] === $samples ? 'the same samples' : 'other samples', filesize($path));
}
unlink($path);
try {
    wav_writer_open($path, 44100, 2, ALC_INT_SOFT);
} catch (WavException $e) {
    echo str_replace($path, 'FILE', $e->getMessage()), "\n";
}
?>
--EXPECT--
mono 8                                 format 4352, 8000 Hz, 1 ch, 8 bit, data 808182
mono 16                                format 4353, 22050 Hz, 1 ch, 16 bit, data 01000200
stereo 8                               format 4354, 44100 Hz, 2 ch, 8 bit, data 80808181
stereo 16                              format 4355, 48000 Hz, 2 ch, 16 bit, data 010002000100020001000200
data first, LIST between, odd chunk    format 4352, 11025 Hz, 1 ch, 8 bit, data 102030
extensible PCM                         format 4355, 22050 Hz, 2 ch, 16 bit, data 01000200
float samples                          format 65552, 44100 Hz, 1 ch, 32 bit, data 00000000
ADPCM                                  FILE: compressed data (format tag 0x0002); only PCM and float are read
24 bit                                 FILE: 24-bit samples; only 8 and 16 bit PCM and 32-bit float are read
six channels                           FILE: 6 channels; only mono and stereo are read
truncated data                         FILE: truncated in the 'data' chunk
half a frame                           FILE: the data is not a whole number of sample frames
no data chunk                          FILE: no 'data' chunk
no fmt chunk                           FILE: no 'fmt' chunk
not RIFF                               FILE: not a RIFF WAVE file
empty                                  FILE: not a RIFF WAVE file
/nonexistent/file.wav: cannot be read
written 16-bit: 48000 Hz, 2 ch, 16 bit, the same samples, 56 bytes on disk
written float: 48000 Hz, 2 ch, 32 bit float, the same samples, 74 bytes on disk
FILE: only 16-bit and float WAV files are written
