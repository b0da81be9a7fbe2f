--TEST--
Encoders: every type written from 16-bit and float frames and read back by sox or opus-tools: rate, channels, length and width; lossless round trips bit-exact; options and comments
--SKIPIF--
<?php
foreach (['sox', 'opusinfo', 'opusdec'] as $tool) {
    if (!trim((string) shell_exec("command -v $tool"))) die("skip $tool not installed");
}
if (!str_contains((string) shell_exec('sox -h 2>&1'), ' mp3 ')) die('skip sox without MP3');
?>
--FILE--
<?php
require __DIR__ . '/files.inc';
$dir = scratch_dir('encode');

// A tone per channel with a little of every level, deterministic: 16-bit and float.
function signal(int $frames, int $channels, int $rate, bool $float): string
{
    $samples = [];
    for ($i = 0; $i < $frames; $i++) {
        for ($c = 0; $c < $channels; $c++) {
            $x = 0.6 * sin(2 * M_PI * (300 + 150 * $c) * $i / $rate) + 0.05 * sin($i * 0.37 * ($c + 1));
            $samples[] = $float ? $x : (int) round($x * 32767);
        }
    }
    return pack($float ? 'g*' : 's*', ...$samples);
}

function encode(string $path, string $type, int $rate, int $channels, bool $float, int $frames, array $options = []): string
{
    $e = sondrix_encoder_open($path, $type, $rate, $channels, $float ? ALC_FLOAT_SOFT : ALC_SHORT_SOFT, $options);
    $pcm = signal($frames, $channels, $rate, $float);
    $frame = strlen($pcm) / $frames;
    foreach (str_split($pcm, 1000 * $frame) as $piece) {  // in pieces, as a stream would come
        sondrix_encoder_write($e, $piece) or die("write $path");
    }
    sondrix_encoder_close($e) or die("close $path");
    return $pcm;
}

// type, rate, channels, float input, options; what the round trip must keep exactly.
$lossless = [
    'wav 16-bit'            => ['wav', 44100, 2, false, [], 'same 16-bit'],
    'wav float'             => ['wav', 48000, 1, true, [], 'same float'],
    'wav 16-bit to 24'      => ['wav', 8000, 3, false, ['bits' => 24], 'same 16-bit'],
    'wav 16-bit to float'   => ['wav', 22050, 2, false, ['bits' => 32], 'x/32768'],
    'wav float to 16'       => ['wav', 32000, 2, true, ['bits' => 16], 'x*32768'],
    'flac 16-bit 5.1'       => ['flac', 96000, 6, false, [], 'same 16-bit'],
    'flac float'            => ['flac', 44100, 2, true, [], 'within 1 of 24-bit'],
    'aiff 16-bit'           => ['aiff', 44100, 2, false, [], 'same 16-bit'],
    'aiff float'            => ['aiff', 16000, 1, true, [], 'same float'],
    'caf 16-bit 7.1'        => ['caf', 48000, 8, false, [], 'same 16-bit'],
    'caf float to 24'       => ['caf', 12000, 2, true, ['bits' => 24], 'within 1 of 24-bit'],
];
foreach ($lossless as $name => [$type, $rate, $channels, $float, $options, $keeps]) {
    $path = "$dir/" . strtr($name, ' .', '__') . ".$type";
    $pcm = encode($path, $type, $rate, $channels, $float, 5000, $options);
    $info = sox_info($path);
    $check = match ($keeps) {
        'same 16-bit' => sox_raw($path) === $pcm,
        // sox reads floats through its own integers, to about 2^-24
        'same float'  => max(array_map(fn($x, $y) => abs($x - $y), samples(sox_raw($path, true), true), samples($pcm, true))) <= 2 ** -23,
        'x/32768'     => max(array_map(fn($x, $y) => abs($x - $y / 32768), samples(sox_raw($path, true), true), samples($pcm, false))) <= 2 ** -23,
        'x*32768'     => max(array_map(fn($x, $y) => abs($x - max(-32768, min(32767, $y * 32768))), samples(sox_raw($path), false), samples($pcm, true))) <= 1,
        'within 1 of 24-bit' => max(array_map(fn($x, $y) => abs($x * 8388608 - $y * 8388608), samples(sox_raw($path, true), true), samples($pcm, true))) <= 1,
    };
    printf("%-20s %5d Hz %d ch %d frames %2d-bit %-20s %s\n", $name, $info['rate'], $info['channels'], $info['frames'],
           $info['bits'], $info['encoding'], $check ? $keeps : "NOT $keeps");
}

// Lossy: what sox or opusdec hears, against what was written.
$lossy = [
    'ogg 16-bit'  => ['ogg', 44100, 2, false, ['quality' => 0.5]],
    'ogg float'   => ['ogg', 22050, 1, true, []],
    'mp3 16-bit'  => ['mp3', 44100, 2, false, ['quality' => 1.0]],
    'mp3 float'   => ['mp3', 24000, 1, true, ['quality' => 0]],
    'opus 16-bit' => ['opus', 48000, 2, false, ['quality' => 0.9]],
    'opus float'  => ['opus', 16000, 1, true, []],
];
foreach ($lossy as $name => [$type, $rate, $channels, $float, $options]) {
    $path = "$dir/" . strtr($name, ' .', '__') . ".$type";
    $pcm = encode($path, $type, $rate, $channels, $float, 20000, $options);
    $written = $float ? array_map(fn($x) => $x * 32767, samples($pcm, true)) : samples($pcm, false);
    if ($type === 'opus') {
        preg_match('/Original sample rate: (\d+)/', tool("opusinfo $path"), $m);
        tool("opusdec --quiet --rate $rate $path $dir/back.wav");
        $info = ['encoding' => 'Opus'] + sox_info("$dir/back.wav");
        $info['rate'] = (int) $m[1];
        $heard = samples(sox_raw("$dir/back.wav"), false);
    } else {
        $info = sox_info($path);
        $heard = samples(sox_raw($path), false);
        // sox names its MP3 reader's encoding thus; sox_ng, which sid carries, names the layer.
        if ($info['encoding'] === 'MPEG-1 audio layer III') {
            $info['encoding'] = 'MPEG audio (layer I, II or III)';
        }
    }
    $frames = intdiv(count($heard), $channels);
    printf("%-12s %5d Hz %d ch %-32s length %s, correlation %s\n", $name, $info['rate'], $info['channels'], $info['encoding'],
           $frames >= 20000 - 1 && $frames <= 20000 + 3000 ? 'of the frames written' : "$frames OTHER",
           best_correlation($heard, $written, $channels, 2400, 1) > 0.98 ? 'above 0.98' : 'LOW');
}

// A comment reaches the file's own tags.
encode("$dir/tagged.flac", 'flac', 8000, 1, false, 100, ['comment' => 'Sondrix test']);
echo 'comment: ', tool("soxi -a $dir/tagged.flac"), "\n";

// Comments a file cannot hold are refused before it is made: FLAC's must be UTF-8 (libFLAC
// crashes on one that is not), and AIFF and Opus hold only so much; at each bound the file
// is made and reads back.
$comments = [
    'flac, UTF-8 "café"'          => ['flac', "caf\u{e9}"],
    'flac, Latin-1 "café"'        => ['flac', "caf\xe9"],
    'flac, "\\xff"'               => ['flac', "\xff"],
    'flac, an overlong "/"'       => ['flac', "\xc0\xaf"],
    'flac, a surrogate'           => ['flac', "\xed\xa0\x80"],
    'flac, past U+10FFFF'         => ['flac', "\xf4\x90\x80\x80"],
    'flac, cut inside a character' => ['flac', "caf\xc3"],
    'ogg, Latin-1 "café"'         => ['ogg', "caf\xe9"],
    'aiff, 8,189 bytes'           => ['aiff', str_repeat('a', 8189)],
    'aiff, 8,190 bytes'           => ['aiff', str_repeat('a', 8190)],
    'opus, 51,200 bytes'          => ['opus', str_repeat('a', 51200)],
    'opus, 51,201 bytes'          => ['opus', str_repeat('a', 51201)],
];
foreach ($comments as $name => [$type, $comment]) {
    @unlink("$dir/commented.$type");
    $e = @sondrix_encoder_open("$dir/commented.$type", $type, 48000, 1, ALC_SHORT_SOFT, ['comment' => $comment]);
    if (!$e) {
        printf("%-30s %s, no file: %s\n", $name, error_get_last()['message'], json_encode(!file_exists("$dir/commented.$type")));
        continue;
    }
    sondrix_encoder_write($e, str_repeat(pack('s', 1000), 4800));
    $closed = sondrix_encoder_close($e);
    $d = sondrix_decoder_open("$dir/commented.$type");
    printf("%-30s made: %s, reads back %d frames\n", $name, json_encode($closed), strlen(read_all($d)) / 2);
}
remove_tree($dir);
?>
--EXPECT--
wav 16-bit           44100 Hz 2 ch 5000 frames 16-bit Signed Integer PCM   same 16-bit
wav float            48000 Hz 1 ch 5000 frames 32-bit Floating Point PCM   same float
wav 16-bit to 24      8000 Hz 3 ch 5000 frames 24-bit Signed Integer PCM   same 16-bit
wav 16-bit to float  22050 Hz 2 ch 5000 frames 32-bit Floating Point PCM   x/32768
wav float to 16      32000 Hz 2 ch 5000 frames 16-bit Signed Integer PCM   x*32768
flac 16-bit 5.1      96000 Hz 6 ch 5000 frames 16-bit FLAC                 same 16-bit
flac float           44100 Hz 2 ch 5000 frames 24-bit FLAC                 within 1 of 24-bit
aiff 16-bit          44100 Hz 2 ch 5000 frames 16-bit Signed Integer PCM   same 16-bit
aiff float           16000 Hz 1 ch 5000 frames 32-bit Floating Point PCM   same float
caf 16-bit 7.1       48000 Hz 8 ch 5000 frames 16-bit Signed Integer PCM   same 16-bit
caf float to 24      12000 Hz 2 ch 5000 frames 24-bit Signed Integer PCM   within 1 of 24-bit
ogg 16-bit   44100 Hz 2 ch Vorbis                           length of the frames written, correlation above 0.98
ogg float    22050 Hz 1 ch Vorbis                           length of the frames written, correlation above 0.98
mp3 16-bit   44100 Hz 2 ch MPEG audio (layer I, II or III)  length of the frames written, correlation above 0.98
mp3 float    24000 Hz 1 ch MPEG audio (layer I, II or III)  length of the frames written, correlation above 0.98
opus 16-bit  48000 Hz 2 ch Opus                             length of the frames written, correlation above 0.98
opus float   16000 Hz 1 ch Opus                             length of the frames written, correlation above 0.98
comment: comment=Sondrix test
flac, UTF-8 "café"            made: true, reads back 4800 frames
flac, Latin-1 "café"          sondrix_encoder_open(): Invalid option., no file: true
flac, "\xff"                   sondrix_encoder_open(): Invalid option., no file: true
flac, an overlong "/"          sondrix_encoder_open(): Invalid option., no file: true
flac, a surrogate              sondrix_encoder_open(): Invalid option., no file: true
flac, past U+10FFFF            sondrix_encoder_open(): Invalid option., no file: true
flac, cut inside a character   sondrix_encoder_open(): Invalid option., no file: true
ogg, Latin-1 "café"           made: true, reads back 4800 frames
aiff, 8,189 bytes              made: true, reads back 4800 frames
aiff, 8,190 bytes              sondrix_encoder_open(): Invalid option., no file: true
opus, 51,200 bytes             made: true, reads back 4800 frames
opus, 51,201 bytes             sondrix_encoder_open(): Invalid option., no file: true
