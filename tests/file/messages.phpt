--TEST--
Files: every refusal of the file functions at its check, in the order of the checks; a refused encoder open leaves no file
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
require __DIR__ . '/files.inc';
$dir = scratch_dir('messages');
sox_make("$dir/stereo.wav", 8000, 2, '-b 16', 0.1);
sox_make("$dir/three.wav", 8000, 3, '-b 16', 0.1);
sox_make("$dir/five.flac", 8000, 5, '-b 16', 0.1);
file_put_contents("$dir/empty.wav", '');
file_put_contents("$dir/text.wav", "RIFF? no, just words about sound\n");
file_put_contents("$dir/noise.mp3", random_bytes(3000));
$orphan = sondrix_buffer_create();  // no context is current yet
$closed = fopen('php://memory', 'r+');
fclose($closed);
[$loop, $context] = [$l = sondrix_device_open_loopback(8000, ALC_STEREO_SOFT, ALC_SHORT_SOFT), sondrix_context_create($l)];
sondrix_context_current($context);

function show(string $name, callable $call): void
{
    echo str_pad($name, 30), ' ';
    set_error_handler(function ($no, $message) { echo "warning: $message; "; return true; });
    try {
        $result = $call();
        echo is_resource($result) ? get_resource_type($result) : json_encode($result), "\n";
    } catch (Throwable $e) {
        echo get_class($e), ': ', $e->getMessage(), "\n";
    }
    restore_error_handler();
}

echo "== sondrix_decoder_open\n";
foreach ([
    'an int'             => 5,
    'a buffer handle'    => sondrix_buffer_create(),
    'a closed stream'    => $closed,
    'a NUL in the path'  => "$dir/stereo.wav\0.txt",
    'no such file'       => "$dir/missing.wav",
    'a directory'        => $dir,
    'an empty file'      => "$dir/empty.wav",
    'text'               => "$dir/text.wav",
    'random bytes'       => "$dir/noise.mp3",
    '3 channels'         => "$dir/three.wav",
    '5 channels'         => "$dir/five.flac",
    'stereo'             => "$dir/stereo.wav",
] as $name => $file) {
    show($name, fn() => sondrix_decoder_open($file));
}

echo "== read and seek\n";
$d = sondrix_decoder_open("$dir/stereo.wav");
foreach (['read 0' => fn() => sondrix_decoder_read($d, 0), 'read -1' => fn() => sondrix_decoder_read($d, -1),
          'seek -1' => fn() => sondrix_decoder_seek($d, -1), 'seek past the end' => fn() => sondrix_decoder_seek($d, 801),
          'seek to the end' => fn() => sondrix_decoder_seek($d, 800), 'read at the end' => fn() => sondrix_decoder_read($d, 10),
          'seek to 790' => fn() => sondrix_decoder_seek($d, 790), 'read 20 there' => fn() => strlen(sondrix_decoder_read($d, 20)),
          'close' => fn() => sondrix_decoder_close($d), 'read after close' => fn() => sondrix_decoder_read($d, 1),
          'info after close' => fn() => sondrix_decoder_info($d)] as $name => $call) {
    show($name, $call);
}

echo "== sondrix_buffer_load\n";
$b = sondrix_buffer_create();
$held = sondrix_buffer_create();
sondrix_buffer_load($held, "$dir/stereo.wav");
$s = sondrix_source_create();
sondrix_source_set($s, AL_BUFFER, $held);
$dead = sondrix_buffer_create();
sondrix_buffer_destroy($dead);
foreach ([
    'not a buffer'          => [$d, "$dir/missing.wav"],
    'an ended buffer'       => [$dead, "$dir/missing.wav"],
    'no such file'          => [$b, "$dir/missing.wav"],
    'text'                  => [$b, "$dir/text.wav"],
    '3 channels'            => [$b, "$dir/three.wav"],
    'a source holds it'     => [$held, "$dir/stereo.wav"],
    'no context made it'    => [$orphan, "$dir/stereo.wav"],
    'stereo'                => [$b, "$dir/stereo.wav"],
] as $name => [$buffer, $file]) {
    show($name, fn() => sondrix_buffer_load($buffer, $file));
}
echo 'the held buffer still holds ', sondrix_buffer_get($held, AL_SIZE), " bytes\n";

echo "== sondrix_encoder_open\n";
$out = "$dir/out.wav";
foreach ([
    'type "wave"'                  => ['wave', 8000, 2, ALC_SHORT_SOFT, []],
    'type "WAV"'                   => ['WAV', 8000, 2, ALC_SHORT_SOFT, []],
    'a bad type and format'        => ['wave', 0, 0, 0, ['x' => 1]],
    'ALC_INT_SOFT'                 => ['wav', 8000, 2, ALC_INT_SOFT, []],
    '0 channels'                   => ['wav', 8000, 0, ALC_SHORT_SOFT, []],
    '9 channels'                   => ['flac', 8000, 9, ALC_SHORT_SOFT, []],
    'wav at 0 Hz'                  => ['wav', 0, 2, ALC_SHORT_SOFT, []],
    'mp3 with 3 channels'          => ['mp3', 44100, 3, ALC_FLOAT_SOFT, []],
    'mp3 at 96000 Hz'              => ['mp3', 96000, 2, ALC_FLOAT_SOFT, []],
    'mp3 at 10000 Hz'              => ['mp3', 10000, 1, ALC_FLOAT_SOFT, []],
    'opus at 44100 Hz'             => ['opus', 44100, 2, ALC_SHORT_SOFT, []],
    'flac at 65537 Hz'             => ['flac', 65537, 2, ALC_SHORT_SOFT, []],
    'ogg at 200001 Hz'             => ['ogg', 200001, 2, ALC_SHORT_SOFT, []],
    'a bad format and option'      => ['opus', 44100, 2, ALC_SHORT_SOFT, ['x' => 1]],
    'an unknown option'            => ['wav', 8000, 2, ALC_SHORT_SOFT, ['speed' => 1]],
    'an option without a name'     => ['wav', 8000, 2, ALC_SHORT_SOFT, [16]],
    'quality 1.5'                  => ['ogg', 8000, 2, ALC_SHORT_SOFT, ['quality' => 1.5]],
    'quality for flac'             => ['flac', 8000, 2, ALC_SHORT_SOFT, ['quality' => 0.5]],
    'bits for mp3'                 => ['mp3', 8000, 2, ALC_SHORT_SOFT, ['bits' => 16]],
    'bits 32 for flac'             => ['flac', 8000, 2, ALC_FLOAT_SOFT, ['bits' => 32]],
    'bits 20'                      => ['wav', 8000, 2, ALC_SHORT_SOFT, ['bits' => 20]],
    'bits "16"'                    => ['wav', 8000, 2, ALC_SHORT_SOFT, ['bits' => '16']],
    'a comment of 5'               => ['wav', 8000, 2, ALC_SHORT_SOFT, ['comment' => 5]],
] as $name => [$type, $rate, $channels, $sampleType, $options]) {
    show($name, fn() => sondrix_encoder_open($out, $type, $rate, $channels, $sampleType, $options));
    if (file_exists($out)) {
        echo "  A FILE WAS MADE\n";
        unlink($out);
    }
}
show('a folder that is not there', fn() => sondrix_encoder_open("$dir/none/out.wav", 'wav', 8000));
show('a folder', fn() => sondrix_encoder_open($dir, 'wav', 8000));
show('a read-only stream', fn() => sondrix_encoder_open(fopen("$dir/stereo.wav", 'r'), 'wav', 8000));
show('every option', fn() => sondrix_encoder_open($out, 'ogg', 8000, 1, ALC_FLOAT_SOFT, ['quality' => 1, 'comment' => 'c']));

echo "== sondrix_encoder_write and close\n";
$e = sondrix_encoder_open($out, 'wav', 8000, 2, ALC_SHORT_SOFT);
foreach (['3 bytes' => "\1\2\3", '5 bytes' => "\1\2\3\4\5", 'no bytes' => '', '4 bytes' => "\1\2\3\4"] as $name => $pcm) {
    show($name, fn() => sondrix_encoder_write($e, $pcm));
}
show('close', fn() => sondrix_encoder_close($e));
show('write after close', fn() => sondrix_encoder_write($e, "\1\2\3\4"));
echo 'written: ', json_encode(sox_info($out)), "\n";

echo "== sondrix_device_render_to\n";
$output = sondrix_device_open();
$e = sondrix_encoder_open("$dir/render.wav", 'wav', 8000, 2, ALC_SHORT_SOFT);
$float = sondrix_encoder_open("$dir/float.wav", 'wav', 8000, 2, ALC_FLOAT_SOFT);
$mono = sondrix_encoder_open("$dir/mono.wav", 'wav', 8000, 1, ALC_SHORT_SOFT);
$fast = sondrix_encoder_open("$dir/fast.wav", 'wav', 16000, 2, ALC_SHORT_SOFT);
foreach ([
    'an encoder as the device'     => [$e, $e, 10],
    'a device as the encoder'      => [$loop, $loop, 10],
    'an output device'             => [$output, $e, 0],
    'float encoder'                => [$loop, $float, 0],
    'mono encoder'                 => [$loop, $mono, 10],
    'another rate'                 => [$loop, $fast, 10],
    '0 frames'                     => [$loop, $e, 0],
    '-5 frames'                    => [$loop, $e, -5],
    '10 frames'                    => [$loop, $e, 10],
] as $name => [$device, $encoder, $frames]) {
    show($name, fn() => sondrix_device_render_to($device, $encoder, $frames));
}
remove_tree($dir);
?>
--EXPECTF--
== sondrix_decoder_open
an int                         TypeError: sondrix_decoder_open(): Argument #1 ($file) must be of type resource|string, int given
a buffer handle                TypeError: sondrix_decoder_open(): supplied resource is not a valid stream resource
a closed stream                TypeError: sondrix_decoder_open(): supplied resource is not a valid stream resource
a NUL in the path              ValueError: sondrix_decoder_open(): Argument #1 ($file) must not contain any null bytes
no such file                   warning: sondrix_decoder_open(): Unable to open file: No such file or directory.; false
a directory                    warning: sondrix_decoder_open(): Unable to open file: Is a directory.; false
an empty file                  warning: sondrix_decoder_open(): Unsupported file format: %s.; false
text                           warning: sondrix_decoder_open(): Unsupported file format: %s.; false
random bytes                   warning: sondrix_decoder_open(): Unsupported file format: %s.; false
3 channels                     warning: sondrix_decoder_open(): Unsupported channel count.; false
5 channels                     warning: sondrix_decoder_open(): Unsupported channel count.; false
stereo                         Sondrix(Decoder)
== read and seek
read 0                         warning: sondrix_decoder_read(): Invalid frame count.; false
read -1                        warning: sondrix_decoder_read(): Invalid frame count.; false
seek -1                        warning: sondrix_decoder_seek(): Unable to seek.; false
seek past the end              warning: sondrix_decoder_seek(): Unable to seek.; false
seek to the end                true
read at the end                ""
seek to 790                    true
read 20 there                  40
close                          true
read after close               TypeError: sondrix_decoder_read(): supplied resource is not a valid Sondrix(Decoder) resource
info after close               TypeError: sondrix_decoder_info(): supplied resource is not a valid Sondrix(Decoder) resource
== sondrix_buffer_load
not a buffer                   TypeError: sondrix_buffer_load(): supplied resource is not a valid Sondrix(Buffer) resource
an ended buffer                TypeError: sondrix_buffer_load(): supplied resource is not a valid Sondrix(Buffer) resource
no such file                   warning: sondrix_buffer_load(): Unable to open file: No such file or directory.; false
text                           warning: sondrix_buffer_load(): Unsupported file format: %s.; false
3 channels                     warning: sondrix_buffer_load(): Unsupported channel count.; false
a source holds it              warning: sondrix_buffer_load(): Unable to load file.; false
no context made it             warning: sondrix_buffer_load(): Unable to load file.; false
stereo                         true
the held buffer still holds 3200 bytes
== sondrix_encoder_open
type "wave"                    warning: sondrix_encoder_open(): Unsupported file type.; false
type "WAV"                     warning: sondrix_encoder_open(): Unsupported file type.; false
a bad type and format          warning: sondrix_encoder_open(): Unsupported file type.; false
ALC_INT_SOFT                   warning: sondrix_encoder_open(): Unsupported file format.; false
0 channels                     warning: sondrix_encoder_open(): Unsupported file format.; false
9 channels                     warning: sondrix_encoder_open(): Unsupported file format.; false
wav at 0 Hz                    warning: sondrix_encoder_open(): Unsupported file format.; false
mp3 with 3 channels            warning: sondrix_encoder_open(): Unsupported file format.; false
mp3 at 96000 Hz                warning: sondrix_encoder_open(): Unsupported file format.; false
mp3 at 10000 Hz                warning: sondrix_encoder_open(): Unsupported file format.; false
opus at 44100 Hz               warning: sondrix_encoder_open(): Unsupported file format.; false
flac at 65537 Hz               warning: sondrix_encoder_open(): Unsupported file format.; false
ogg at 200001 Hz               warning: sondrix_encoder_open(): Unsupported file format.; false
a bad format and option        warning: sondrix_encoder_open(): Unsupported file format.; false
an unknown option              warning: sondrix_encoder_open(): Invalid option.; false
an option without a name       warning: sondrix_encoder_open(): Invalid option.; false
quality 1.5                    warning: sondrix_encoder_open(): Invalid option.; false
quality for flac               warning: sondrix_encoder_open(): Invalid option.; false
bits for mp3                   warning: sondrix_encoder_open(): Invalid option.; false
bits 32 for flac               warning: sondrix_encoder_open(): Invalid option.; false
bits 20                        warning: sondrix_encoder_open(): Invalid option.; false
bits "16"                      warning: sondrix_encoder_open(): Invalid option.; false
a comment of 5                 warning: sondrix_encoder_open(): Invalid option.; false
a folder that is not there     warning: sondrix_encoder_open(): Unable to open file: No such file or directory.; false
a folder                       warning: sondrix_encoder_open(): Unable to open file: Is a directory.; false
a read-only stream             warning: sondrix_encoder_open(): Unable to open file.; false
every option                   Sondrix(Encoder)
== sondrix_encoder_write and close
3 bytes                        warning: sondrix_encoder_write(): Invalid data length.; false
5 bytes                        warning: sondrix_encoder_write(): Invalid data length.; false
no bytes                       true
4 bytes                        true
close                          true
write after close              TypeError: sondrix_encoder_write(): supplied resource is not a valid Sondrix(Encoder) resource
written: {"rate":8000,"channels":2,"frames":1,"encoding":"Signed Integer PCM","bits":16}
== sondrix_device_render_to
an encoder as the device       TypeError: sondrix_device_render_to(): supplied resource is not a valid Sondrix(Device) resource
a device as the encoder        TypeError: sondrix_device_render_to(): supplied resource is not a valid Sondrix(Encoder) resource
an output device               warning: sondrix_device_render_to(): Not a loopback device.; false
float encoder                  warning: sondrix_device_render_to(): Unsupported render format.; false
mono encoder                   warning: sondrix_device_render_to(): Unsupported render format.; false
another rate                   warning: sondrix_device_render_to(): Unsupported render format.; false
0 frames                       warning: sondrix_device_render_to(): Invalid frame count.; false
-5 frames                      warning: sondrix_device_render_to(): Invalid frame count.; false
10 frames                      true
