--TEST--
sondrix_buffer_load: files at their own rates (8 to 96 kHz), 16-bit and float, mono to 7.1; plays as the same samples given to sondrix_buffer_data; a cut file, a claimed length above 2 GiB leave the buffer as it was
--ENV--
ALSOFT_DRIVERS=null
--SKIPIF--
<?php if (!trim((string) shell_exec('command -v sox'))) die('skip sox not installed'); ?>
--CAPTURE_STDIO--
STDIN STDOUT
--FILE--
<?php
// stderr is not compared: Debian sid's libFLAC is built with its debug output, which it
// prints there reading the cut file.
require __DIR__ . '/files.inc';
$dir = scratch_dir('load');
[$device, $context] = [$d = sondrix_device_open_loopback(48000, ALC_STEREO_SOFT, ALC_FLOAT_SOFT), sondrix_context_create($d)];
sondrix_context_current($context);

function buffer_row($b): string
{
    return sprintf('%6d Hz %2d bits %d ch %7d bytes', sondrix_buffer_get($b, AL_FREQUENCY), sondrix_buffer_get($b, AL_BITS),
                   sondrix_buffer_get($b, AL_CHANNELS), sondrix_buffer_get($b, AL_SIZE));
}

foreach ([
    'wav u8 mono 8 kHz'        => ['-b 8 -e unsigned', 'wav', 8000, 1, false],
    'wav 16-bit 192 kHz'       => ['-b 16', 'wav', 192000, 1, false],
    'flac 24-bit 96 kHz'       => ['-b 24', 'flac', 96000, 2, false],
    'flac 24-bit 96 kHz float' => ['-b 24', 'flac', 96000, 2, true],
    'wav 16-bit 5.1 float'     => ['-b 16', 'wav', 44100, 6, true],
    'aiff 16-bit 7.1'          => ['-b 16', 'aiff', 22050, 8, false],
    'ogg stereo'               => ['', 'ogg', 44100, 2, false],
] as $name => [$options, $ext, $rate, $channels, $float]) {
    $path = sox_make("$dir/f.$ext", $rate, $channels, $options, 0.25);
    $b = sondrix_buffer_create();
    printf("%-25s %s: %s\n", $name, json_encode(sondrix_buffer_load($b, $path, $float)), buffer_row($b));
}

// What plays: a loaded file renders exactly as its decoded samples given to sondrix_buffer_data
// (at 48000 Hz, which sondrix_buffer_data takes).
function render_with($b): string
{
    $s = sondrix_source_create();
    sondrix_source_set($s, AL_BUFFER, $b);
    sondrix_source_play($s);
    return sondrix_device_render($GLOBALS['device'], 20000);
}
$path = sox_make("$dir/tone.flac", 48000, 1, '-b 16', 0.3);
$loaded = sondrix_buffer_create();
sondrix_buffer_load($loaded, fopen($path, 'r'));
$given = sondrix_buffer_create();
sondrix_buffer_data($given, AL_FORMAT_MONO16, read_all(sondrix_decoder_open($path)), 48000);
echo 'rendered: ', render_with($loaded) === render_with($given) ? 'the same as the decoded samples' : 'DIFFERENT', "\n";
// A short sound, decoded without an allocation of its own: the same again.
$path = sox_make("$dir/short.wav", 48000, 2, '-b 16', 1000 / 48000);
[$loaded, $given] = [sondrix_buffer_create(), sondrix_buffer_create()];
sondrix_buffer_load($loaded, $path);
sondrix_buffer_data($given, AL_FORMAT_STEREO16, sox_raw($path), 48000);
echo 'a short one: ', buffer_row($loaded), ', ', render_with($loaded) === render_with($given) ? 'the same as sox decodes' : 'DIFFERENT', "\n";

// Refusals keep what the buffer held.
$b = sondrix_buffer_create();
sondrix_buffer_load($b, "$dir/tone.flac");
$flac = file_get_contents("$dir/tone.flac");
file_put_contents("$dir/cut.flac", substr($flac, 0, intdiv(strlen($flac), 2)));
// STREAMINFO's 36-bit total of samples, the low 32 bits at byte 22: 2^31 frames of 16-bit mono.
file_put_contents("$dir/claims.flac", substr_replace($flac, pack('N', 0x80000000), 22, 4));
foreach (['cut.flac', 'claims.flac'] as $file) {
    echo str_pad($file, 12), ' ';
    var_dump(sondrix_buffer_load($b, "$dir/$file"));
    echo '             the buffer: ', buffer_row($b), "\n";
}

// A decoder on the cut file: every frame before the cut, and one line.
$d = sondrix_decoder_open("$dir/cut.flac");
$frames = strlen(read_all($d)) / 2;
echo "the cut file decodes to $frames of ", sondrix_decoder_info($d)['frames'], " frames\n";
remove_tree($dir);
?>
--EXPECTF--
wav u8 mono 8 kHz         true:   8000 Hz 16 bits 1 ch    4000 bytes
wav 16-bit 192 kHz        true: 192000 Hz 16 bits 1 ch   96000 bytes
flac 24-bit 96 kHz        true:  96000 Hz 16 bits 2 ch   96000 bytes
flac 24-bit 96 kHz float  true:  96000 Hz 32 bits 2 ch  192000 bytes
wav 16-bit 5.1 float      true:  44100 Hz 32 bits 6 ch  264600 bytes
aiff 16-bit 7.1           true:  22050 Hz 16 bits 8 ch   88192 bytes
ogg stereo                true:  44100 Hz 16 bits 2 ch   44100 bytes
rendered: the same as the decoded samples
a short one:  48000 Hz 16 bits 2 ch    4000 bytes, the same as sox decodes
cut.flac     
Warning: sondrix_buffer_load(): Unable to load file: %s. in %s on line %d
bool(false)
             the buffer:  48000 Hz 16 bits 1 ch   28800 bytes
claims.flac  
Warning: sondrix_buffer_load(): Invalid data length. in %s on line %d
bool(false)
             the buffer:  48000 Hz 16 bits 1 ch   28800 bytes

Warning: sondrix_decoder_read(): Unable to read file: %s. in %s on line %d
the cut file decodes to 4096 of 14400 frames
