--TEST--
Decoders: files made by sox, WAV 8/16/24-bit and float, AIFF, FLAC, Ogg Vorbis, MP3 and Opus, mono to 7.1, 8 to 96 kHz; lossless ones bit-exact against sox's decoding, lossy ones by length and correlation
--SKIPIF--
<?php
foreach (['sox', 'opusenc', 'opusdec'] as $tool) {
    if (!trim((string) shell_exec("command -v $tool"))) die("skip $tool not installed");
}
if (!str_contains((string) shell_exec('sox -h 2>&1'), ' mp3 ')) die('skip sox without MP3');
?>
--FILE--
<?php
require __DIR__ . '/files.inc';
$dir = scratch_dir('decode');

// name => sox's output options, rate, channels, and which reads are bit-exact: 16-bit, float.
$lossless = [
    'wav u8 mono'          => ['-b 8 -e unsigned', 'wav', 8000, 1, [true, true]],
    'wav s16 stereo'       => ['-b 16', 'wav', 44100, 2, [true, true]],
    'wav s24 5.1'          => ['-b 24', 'wav', 96000, 6, [false, true]],
    'wav float quad'       => ['-b 32 -e floating-point', 'wav', 48000, 4, [false, true]],
    'wav s16 6.1'          => ['-b 16', 'wav', 32000, 7, [true, true]],
    'aiff s16 stereo'      => ['-b 16', 'aiff', 22050, 2, [true, true]],
    'flac s24 stereo'      => ['-b 24', 'flac', 96000, 2, [false, true]],
    'flac s16 7.1'         => ['-b 16', 'flac', 48000, 8, [true, true]],
    'flac s16 mono 11025'  => ['-b 16', 'flac', 11025, 1, [true, true]],
];
foreach ($lossless as $name => [$options, $ext, $rate, $channels, $exact]) {
    $path = sox_make("$dir/" . strtr($name, ' .', '__') . ".$ext", $rate, $channels, $options);
    $d = sondrix_decoder_open($path);
    $info = sondrix_decoder_info($d);
    $pcm16 = read_all($d, 1000);
    $f = sondrix_decoder_open($path, true);
    $float = read_all($f);
    $fi = sondrix_decoder_info($f);
    $verdict = [];
    foreach ([[$pcm16, false, $exact[0]], [$float, true, $exact[1]]] as [$got, $isFloat, $bitExact]) {
        $want = sox_raw($path, $isFloat);
        if ($bitExact) {
            $verdict[] = $got === $want ? 'exact' : 'DIFFERENT (' . strlen($got) . ' vs ' . strlen($want) . ')';
        } else {  // 16-bit of a wider source: libsndfile truncates where sox rounds
            $a = samples($got, false);
            $b = samples($want, false);
            $off = count($a) === count($b) ? max(array_map(fn($x, $y) => abs($x - $y), $a, $b)) : 'length';
            $verdict[] = "within $off";
        }
    }
    printf("%-20s %5d Hz %d ch %6d frames  %-6s %-18s 16-bit %-7s float %-6s formats %d/%d\n", $name, $info['frequency'],
           $info['channels'], $info['frames'], $info['container'], $info['codec'], $verdict[0], $verdict[1],
           $info['format'], $fi['format']);
}

// A float file read as 16-bit: ±1.0 is ±32767, clipped beyond (sox's own floats stop at
// full scale, and a hair below it where sox runs under valgrind).
$path = "$dir/loud.wav";
tool("sox -R -n -r 8000 -c 1 -b 32 -e floating-point $path synth 0.1 sine 100 gain 3");
$want = array_map(fn($x) => max(-32768, min(32767, (int) round($x * 32767))), samples(sox_raw($path, true), true));
$got = samples(read_all(sondrix_decoder_open($path)), false);
printf("float file as 16-bit: %s, %s\n", $got === $want ? 'scaled by 32767' : 'OTHER',
       max($got) > 32700 && min($got) < -32700 ? 'to full scale' : 'NOT TO FULL SCALE');

// Lossy: the length the container tells, and the sound of sox's or opusdec's decoding.
$source = sox_make("$dir/source.wav", 48000, 2, '-b 16', 1.0);
tool("sox -R $source -C 5 $dir/v.ogg");
tool("sox -R $source -C 128 $dir/m.mp3");
tool("sox -R $source -r 24000 -c 1 -C 64 $dir/mono24.mp3");
tool("opusenc --quiet $source $dir/o.opus");
$lossy = [
    'ogg vorbis' => ["$dir/v.ogg", fn($p) => sox_raw($p)],
    'mp3 stereo' => ["$dir/m.mp3", fn($p) => sox_raw($p)],
    'mp3 mono'   => ["$dir/mono24.mp3", fn($p) => sox_raw($p)],
    'opus'       => ["$dir/o.opus", function ($p) use ($dir) {
        tool("opusdec --quiet --rate 48000 $p $dir/o.wav");
        return sox_raw("$dir/o.wav");
    }],
];
foreach ($lossy as $name => [$path, $reference]) {
    $d = sondrix_decoder_open($path);
    $info = sondrix_decoder_info($d);
    $got = samples(read_all($d), false);
    $want = samples($reference($path), false);
    $frames = intdiv(count($got), $info['channels']);
    printf("%-11s %5d Hz %d ch %-14s %-15s length %s, correlation %s\n", $name, $info['frequency'], $info['channels'],
           $info['container'], $info['codec'],
           abs($frames - intdiv(count($want), $info['channels'])) <= 2400 ? 'about the reference\'s' : "$frames OTHER",
           best_correlation($got, $want, $info['channels'], 1200, 8) > 0.98 ? 'above 0.98' : 'LOW');
}
remove_tree($dir);
?>
--EXPECT--
wav u8 mono           8000 Hz 1 ch   4000 frames  WAV    Unsigned 8 bit PCM 16-bit exact   float exact  formats 4353/65552
wav s16 stereo       44100 Hz 2 ch  22050 frames  WAV    Signed 16 bit PCM  16-bit exact   float exact  formats 4355/65553
wav s24 5.1          96000 Hz 6 ch  48000 frames  WAVEX  Signed 24 bit PCM  16-bit within 1 float exact  formats 4619/4620
wav float quad       48000 Hz 4 ch  24000 frames  WAV    32 bit float       16-bit within 1 float exact  formats 4613/4614
wav s16 6.1          32000 Hz 7 ch  16000 frames  WAVEX  Signed 16 bit PCM  16-bit exact   float exact  formats 4622/4623
aiff s16 stereo      22050 Hz 2 ch  11025 frames  AIFF   Signed 16 bit PCM  16-bit exact   float exact  formats 4355/65553
flac s24 stereo      96000 Hz 2 ch  48000 frames  FLAC   Signed 24 bit PCM  16-bit within 1 float exact  formats 4355/65553
flac s16 7.1         48000 Hz 8 ch  24000 frames  FLAC   Signed 16 bit PCM  16-bit exact   float exact  formats 4625/4626
flac s16 mono 11025  11025 Hz 1 ch   5512 frames  FLAC   Signed 16 bit PCM  16-bit exact   float exact  formats 4353/65552
float file as 16-bit: scaled by 32767, to full scale
ogg vorbis  48000 Hz 2 ch OGG            Vorbis          length about the reference's, correlation above 0.98
mp3 stereo  48000 Hz 2 ch MPEG-1/2 Audio MPEG Layer III  length about the reference's, correlation above 0.98
mp3 mono    24000 Hz 1 ch MPEG-1/2 Audio MPEG Layer III  length about the reference's, correlation above 0.98
opus        48000 Hz 2 ch OGG            Opus            length about the reference's, correlation above 0.98
