--TEST--
Files through PHP's streams: memory, temp, output, a pipe, an open file at an offset, a stream the script closes, a full disk, and open_basedir
--SKIPIF--
<?php if (!trim((string) shell_exec('command -v sox'))) die('skip sox not installed'); ?>
--FILE--
<?php
require __DIR__ . '/files.inc';
$dir = scratch_dir('streams');
$pcm = '';
for ($i = 0; $i < 30000; $i++) {
    $pcm .= pack('s2', (int) (20000 * sin($i / 7)), (int) (10000 * sin($i / 3)));
}

function write_to($file, string $type, string $pcm, int $rate = 8000)
{
    $e = sondrix_encoder_open($file, $type, $rate, 2, ALC_SHORT_SOFT);
    $ok = sondrix_encoder_write($e, $pcm);
    return $ok && sondrix_encoder_close($e);
}

function round_trip($stream, string $pcm): string
{
    rewind($stream);
    $d = sondrix_decoder_open($stream);
    $back = read_all($d);
    sondrix_decoder_close($d);
    return $back === $pcm ? 'the same frames' : 'OTHER FRAMES (' . strlen($back) . ' bytes)';
}

foreach (['php://memory', 'php://temp'] as $where) {
    foreach (['wav', 'flac', 'caf'] as $type) {
        $stream = fopen($where, 'w+');
        write_to($stream, $type, $pcm);
        printf("%-12s %-4s %6d bytes, stream %s, read back: %s\n", $where, $type, ftell($stream),
               get_resource_type($stream), round_trip($stream, $pcm));
    }
}

// Output cannot seek: the file is written whole at the end, its header telling its length.
foreach (['wav', 'flac', 'aiff', 'ogg', 'mp3'] as $type) {
    ob_start();
    write_to('php://output', $type, $pcm);
    $bytes = ob_get_clean();
    file_put_contents("$dir/out.$type", $bytes);
    $info = sox_info("$dir/out.$type");
    printf("php://output %-4s %s frames by sox%s\n", $type, $type === 'mp3' ? ($info['frames'] >= 30000 ? 'all the' : 'TOO FEW') : $info['frames'],
           in_array($type, ['ogg', 'mp3']) ? '' : ', ' . (sox_raw("$dir/out.$type") === $pcm ? 'the same frames' : 'OTHER FRAMES'));
}

// A pipe: read whole into a temporary stream first.
$pipe = popen('sox -R -n -r 8000 -c 2 -b 16 -t wav - synth 0.5 sine 440 2>/dev/null', 'r');
$d = sondrix_decoder_open($pipe);
echo 'from a pipe: ', json_encode(sondrix_decoder_info($d)['frames']), ' frames, ', strlen(read_all($d)) / 4, " read\n";
pclose($pipe);

// A file inside a larger one, from where the stream stands; the stream stays the script's.
$f = fopen("$dir/inside.bin", 'w+');
fwrite($f, 'PREFIX');
write_to($f, 'wav', $pcm);
fwrite($f, 'SUFFIX');
echo 'the stream is still open at ', ftell($f), ', ';
fseek($f, 6);
$d = sondrix_decoder_open($f);
echo 'decoded from byte 6: ', read_all($d) === $pcm ? 'the same frames' : 'OTHER', "\n";
sondrix_decoder_close($d);
echo 'after the decoder: ', get_resource_type($f), "\n";
fclose($f);

// A stream opened to append: the file goes after what is there, whole.
$f = fopen("$dir/appended.bin", 'a');
fwrite($f, 'PREFIX');
write_to($f, 'wav', $pcm);
fclose($f);
$f = fopen("$dir/appended.bin", 'r');
fseek($f, 6);
echo 'appended after 6 bytes: ', read_all(sondrix_decoder_open($f)) === $pcm ? 'the same frames' : 'OTHER', "\n";
fclose($f);

// The script closes the stream it passed in: the writes and the close say so.
$f = fopen("$dir/closed.wav", 'w');
$e = sondrix_encoder_open($f, 'wav', 8000, 2, ALC_SHORT_SOFT);
sondrix_encoder_write($e, substr($pcm, 0, 4000));
fclose($f);
var_dump(sondrix_encoder_write($e, substr($pcm, 0, 4000)), sondrix_encoder_close($e));

// A full disk: writes past the room are refused; the file keeps every frame before, and its
// header says how many.
stream_wrapper_register('small', SmallDisk::class);
foreach (['wav' => 50000, 'aiff' => 50000, 'caf' => 30000] as $type => $room) {
    SmallDisk::$capacity = $room;
    $e = sondrix_encoder_open("small://disk.$type", $type, 8000, 2, ALC_SHORT_SOFT);
    $written = 0;
    foreach (str_split($pcm, 4000) as $piece) {
        if (!sondrix_encoder_write($e, $piece)) {
            break;
        }
        $written += strlen($piece) / 4;
    }
    $closed = @sondrix_encoder_close($e);
    file_put_contents("$dir/disk.$type", SmallDisk::$files["small://disk.$type"]);
    $raw = sox_raw("$dir/disk.$type");
    $frames = sox_info("$dir/disk.$type")['frames'];
    printf("full disk %-4s: close %s; sox reads %s, %s\n", $type, $closed ? 'true' : 'false',
           $frames >= $written && $frames < 30000 ? 'the frames accepted and no more than reached the disk' : "$frames of $written",
           $raw === substr($pcm, 0, strlen($raw)) && strlen($raw) === 4 * $frames ? 'each one written' : 'OTHER FRAMES');
}

// open_basedir: the engine's own warning, then the module's.
ini_set('open_basedir', $dir);
file_put_contents("$dir/in.wav", SmallDisk::$files['small://disk.wav']);
echo 'inside: ', get_resource_type(sondrix_decoder_open("$dir/in.wav")), "\n";
var_dump(sondrix_decoder_open(__FILE__), sondrix_encoder_open(__DIR__ . '/no.wav', 'wav', 8000));
remove_tree($dir);
?>
--EXPECTF--
php://memory wav  120112 bytes, stream stream, read back: the same frames
php://memory flac  32216 bytes, stream stream, read back: the same frames
php://memory caf  124096 bytes, stream stream, read back: the same frames
php://temp   wav  120112 bytes, stream stream, read back: the same frames
php://temp   flac  32216 bytes, stream stream, read back: the same frames
php://temp   caf  124096 bytes, stream stream, read back: the same frames
php://output wav  30000 frames by sox, the same frames
php://output flac 30000 frames by sox, the same frames
php://output aiff 30000 frames by sox, the same frames
php://output ogg  30000 frames by sox
php://output mp3  all the frames by sox
from a pipe: 4000 frames, 4000 read
the stream is still open at 120124, decoded from byte 6: the same frames
after the decoder: stream
appended after 6 bytes: the same frames

Warning: sondrix_encoder_write(): Unable to write file. in %s on line %d

Warning: sondrix_encoder_close(): Unable to write file. in %s on line %d
bool(false)
bool(false)

Warning: sondrix_encoder_write(): Unable to write file. in %s on line %d
full disk wav : close false; sox reads the frames accepted and no more than reached the disk, each one written

Warning: sondrix_encoder_write(): Unable to write file. in %s on line %d
full disk aiff: close false; sox reads the frames accepted and no more than reached the disk, each one written

Warning: sondrix_encoder_write(): Unable to write file. in %s on line %d
full disk caf : close false; sox reads the frames accepted and no more than reached the disk, each one written
inside: Sondrix(Decoder)

Warning: sondrix_decoder_open(): open_basedir restriction in effect. File(%s) is not within the allowed path(s): (%s) in %s on line %d

Warning: sondrix_decoder_open(): Unable to open file: Operation not permitted. in %s on line %d

Warning: sondrix_encoder_open(): open_basedir restriction in effect. File(%s) is not within the allowed path(s): (%s) in %s on line %d

Warning: sondrix_encoder_open(): Unable to open file: Operation not permitted. in %s on line %d
bool(false)
bool(false)

