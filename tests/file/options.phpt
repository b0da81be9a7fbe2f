--TEST--
Reading options: any layout mixed to mono or stereo with the standard downmix, limits by frames, by seconds and by sondrix.max_file_frames ("File too long." before decoding where the length is told, at the limit where it is not), and refused options before any file is opened
--ENV--
ALSOFT_DRIVERS=null
--SKIPIF--
<?php if (!trim((string) shell_exec('command -v sox'))) die('skip sox not installed'); ?>
--FILE--
<?php
require __DIR__ . '/files.inc';
$dir = scratch_dir('options');
$device = sondrix_device_open();
$context = sondrix_context_create($device);
sondrix_context_current($context);
$buffer = sondrix_buffer_create();
sondrix_buffer_data($buffer, AL_FORMAT_MONO16, str_repeat("\0\1", 50), 8000);

echo "Refused before the file is opened:\n";
foreach ([['bogus' => 1], [0 => 1], ['mix' => 0], ['mix' => 3], ['mix' => '1'], ['max_frames' => 0], ['max_frames' => -5],
          ['max_frames' => 1.5], ['max_seconds' => 0], ['max_seconds' => -1], ['max_seconds' => INF], ['max_seconds' => 'x']] as $options) {
    $a = @sondrix_decoder_open("$dir/none.wav", false, $options);
    $said = error_get_last()['message'];
    $b = @sondrix_buffer_load($buffer, "$dir/none.wav", false, $options);
    $label = implode(', ', array_map(fn($k, $v) => var_export($k, true) . ' => ' . var_export($v, true), array_keys($options), $options));
    printf("  %-24s %s, %s\n", $label, $a === false ? $said : 'opened',
        $b === false ? error_get_last()['message'] : 'loaded');
}

// The layouts, 16-bit, each channel its own tone; what is mixed is compared with the
// same file read unmixed, as floats, and weighed here.
$h = sqrt(0.5);
$layouts = [
    2 => [[1, 0], [0, 1]],
    3 => [[1, 0], [0, 1], [$h, $h]],
    4 => [[1, 0], [0, 1], [$h, 0], [0, $h]],
    5 => [[1, 0], [0, 1], [$h, $h], [$h, 0], [0, $h]],
    6 => [[1, 0], [0, 1], [$h, $h], [0, 0], [$h, 0], [0, $h]],
    7 => [[1, 0], [0, 1], [$h, $h], [0, 0], [0.5, 0.5], [$h, 0], [0, $h]],
    8 => [[1, 0], [0, 1], [$h, $h], [0, 0], [$h, 0], [0, $h], [$h, 0], [0, $h]],
];
echo "Mixed:\n";
foreach ([1 => [[1, 1]]] + $layouts as $channels => $weights) {
    $path = sox_make("$dir/in$channels.wav", 8000, $channels, '-b 16', 0.25);
    $plain = unpack('g*', sox_raw($path, true));
    $worst = [1 => 0.0, 2 => 0.0];
    $shape = [];
    foreach ([1, 2] as $mix) {
        $d = sondrix_decoder_open($path, true, ['mix' => $mix]);
        $shape[$mix] = sondrix_decoder_info($d)['format'];
        $mixed = unpack('g*', read_all($d));
        for ($f = 0, $n = intdiv(count($plain), $channels); $f < $n; $f++) {
            $lr = [0.0, 0.0];
            for ($c = 0; $c < $channels; $c++) {
                $lr[0] += $weights[$c][0] * $plain[$f * $channels + $c + 1];
                $lr[1] += $weights[$c][1] * $plain[$f * $channels + $c + 1];
            }
            $want = $mix === 2 ? $lr : [$channels === 1 ? $lr[0] : ($lr[0] + $lr[1]) / 2];
            foreach ($want as $o => $v) {
                $worst[$mix] = max($worst[$mix], abs(($mixed[$f * $mix + $o + 1] ?? INF) - $v));
            }
        }
    }
    printf("  %d channels: to mono %s, to stereo %s\n", $channels,
        $worst[1] < 1e-6 && $shape[1] === AL_FORMAT_MONO_FLOAT32 ? 'as weighed' : "off by {$worst[1]}",
        $worst[2] < 1e-6 && $shape[2] === AL_FORMAT_STEREO_FLOAT32 ? 'as weighed' : "off by {$worst[2]}");
}
// 16-bit: the mean of two 16-bit samples, to the nearest (even at a half).
$plain = unpack('s*', read_all(sondrix_decoder_open("$dir/in2.wav")));
$mono = unpack('s*', read_all(sondrix_decoder_open("$dir/in2.wav", false, ['mix' => 1])));
$off = 0;
foreach ($mono as $i => $v) {
    $mean = ($plain[2 * $i - 1] + $plain[2 * $i]) / 2;
    $off += $v !== (int) (abs($mean - floor($mean) - 0.5) < 1e-9 ? 2 * round($mean / 2) : round($mean));
}
echo "  16-bit stereo to mono: ", $off === 0 ? 'the rounded mean' : "$off samples off", "\n";
var_dump(sondrix_buffer_load($buffer, "$dir/in6.wav", false, ['mix' => 1]),
    [sondrix_buffer_get($buffer, AL_CHANNELS), sondrix_buffer_get($buffer, AL_SIZE)]);

echo "Limits (2,000 frames in the file):\n";
$cut = static function (string $what, callable $call) use ($buffer) {
    $result = @$call();
    printf("  %-40s %s\n", $what, is_string($result) ? $result : ($result === true ? 'loaded' : ($result === false
        ? error_get_last()['message'] : 'opened')));
};
$cut('max_frames 1999, decoder', fn() => sondrix_decoder_open("$dir/in2.wav", false, ['max_frames' => 1999]));
$cut('max_frames 2000, decoder', fn() => sondrix_decoder_open("$dir/in2.wav", false, ['max_frames' => 2000]));
$cut('max_seconds 0.2, load', fn() => sondrix_buffer_load($buffer, "$dir/in2.wav", false, ['max_seconds' => 0.2]));
$cut('max_seconds 0.25, load', fn() => sondrix_buffer_load($buffer, "$dir/in2.wav", false, ['max_seconds' => 0.25]));
ini_set('sondrix.max_file_frames', '1000');
$cut('sondrix.max_file_frames 1000, load', fn() => sondrix_buffer_load($buffer, "$dir/in2.wav"));
$cut('and max_frames 5000, decoder', fn() => sondrix_decoder_open("$dir/in2.wav", false, ['max_frames' => 5000]));
echo '  the buffer keeps what it held: ', sondrix_buffer_get($buffer, AL_SIZE), "\n";
echo '  a negative ini value: ', var_export(@ini_set('sondrix.max_file_frames', '-1'), true), ', still ',
    ini_get('sondrix.max_file_frames'), "\n";
ini_set('sondrix.max_file_frames', '0');

// A FLAC that sox encodes from a pipe does not tell its length: read to the limit, then refused.
tool("sox $dir/in2.wav -t raw $dir/in2.raw");
$untold = 'cat ' . escapeshellarg("$dir/in2.raw") . ' | sox -t raw -r 8000 -e signed -b 16 -c 2 - -t flac - 2>/dev/null';
$pipe = popen($untold, 'r');
$d = sondrix_decoder_open($pipe, false, ['max_frames' => 1500]);
$frames = sondrix_decoder_info($d)['frames'];
$read = 0;
while (($piece = sondrix_decoder_read($d, 400)) !== '') {
    $read += strlen($piece) / 4;
}
pclose($pipe);
echo "  an untold length (frames $frames), max_frames 1500: read $read\n";
$pipe = popen($untold, 'r');
$cut('the same, loaded', fn() => sondrix_buffer_load($buffer, $pipe, false, ['max_frames' => 1500]));
pclose($pipe);
remove_tree($dir);
?>
--EXPECTF--
Refused before the file is opened:
  'bogus' => 1             sondrix_decoder_open(): Invalid option., sondrix_buffer_load(): Invalid option.
  0 => 1                   sondrix_decoder_open(): Invalid option., sondrix_buffer_load(): Invalid option.
  'mix' => 0               sondrix_decoder_open(): Invalid option., sondrix_buffer_load(): Invalid option.
  'mix' => 3               sondrix_decoder_open(): Invalid option., sondrix_buffer_load(): Invalid option.
  'mix' => '1'             sondrix_decoder_open(): Invalid option., sondrix_buffer_load(): Invalid option.
  'max_frames' => 0        sondrix_decoder_open(): Invalid option., sondrix_buffer_load(): Invalid option.
  'max_frames' => -5       sondrix_decoder_open(): Invalid option., sondrix_buffer_load(): Invalid option.
  'max_frames' => 1.5      sondrix_decoder_open(): Invalid option., sondrix_buffer_load(): Invalid option.
  'max_seconds' => 0       sondrix_decoder_open(): Invalid option., sondrix_buffer_load(): Invalid option.
  'max_seconds' => -1      sondrix_decoder_open(): Invalid option., sondrix_buffer_load(): Invalid option.
  'max_seconds' => INF     sondrix_decoder_open(): Invalid option., sondrix_buffer_load(): Invalid option.
  'max_seconds' => 'x'     sondrix_decoder_open(): Invalid option., sondrix_buffer_load(): Invalid option.
Mixed:
  1 channels: to mono as weighed, to stereo as weighed
  2 channels: to mono as weighed, to stereo as weighed
  3 channels: to mono as weighed, to stereo as weighed
  4 channels: to mono as weighed, to stereo as weighed
  5 channels: to mono as weighed, to stereo as weighed
  6 channels: to mono as weighed, to stereo as weighed
  7 channels: to mono as weighed, to stereo as weighed
  8 channels: to mono as weighed, to stereo as weighed
  16-bit stereo to mono: the rounded mean
bool(true)
array(2) {
  [0]=>
  int(1)
  [1]=>
  int(4000)
}
Limits (2,000 frames in the file):
  max_frames 1999, decoder                 sondrix_decoder_open(): File too long.
  max_frames 2000, decoder                 opened
  max_seconds 0.2, load                    sondrix_buffer_load(): File too long.
  max_seconds 0.25, load                   loaded
  sondrix.max_file_frames 1000, load       sondrix_buffer_load(): File too long.
  and max_frames 5000, decoder             sondrix_decoder_open(): File too long.
  the buffer keeps what it held: 8000
  a negative ini value: false, still 1000

Warning: sondrix_decoder_read(): File too long. in %s on line %d
  an untold length (frames %s), max_frames 1500: read 1500
  the same, loaded                         sondrix_buffer_load(): File too long.
