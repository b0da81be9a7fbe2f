--TEST--
Encoders finished however the request ends: dropped, exit(), an exception, a fatal error, memory_limit, a stream wrapper's exit, output that cannot seek; a killed process's WAV, AIFF or CAF tells all it wrote but the last second at most
--SKIPIF--
<?php if (!trim((string) shell_exec('command -v sox'))) die('skip sox not installed'); ?>
--FILE--
<?php
require __DIR__ . '/files.inc';
$module = realpath(__DIR__ . '/../../modules/sondrix.so');
$dir = scratch_dir('request-end');

// 3 writes of 1000 frames each, then the request ends as the case says.
$prelude = <<<'PHP'
$e = sondrix_encoder_open($argv[1], $argv[2], 8000, 2, ALC_SHORT_SOFT);
for ($i = 0; $i < 3; $i++) {
    sondrix_encoder_write($e, str_repeat(pack('s2', 1000 * $i, -1000 * $i), 1000));
}
PHP;
$ends = [
    'dropped'               => 'unset($e); echo "dropped";',
    'left open'             => '',
    'exit()'                => 'exit(3);',
    'an exception'          => 'throw new RuntimeException("boom");',
    'a fatal error'         => 'undefined_function();',
    'memory_limit'          => 'ini_set("memory_limit", "4M"); $x = str_repeat("x", 8 << 20);',
    'inside a shutdown function' => 'register_shutdown_function(function () use ($e) { sondrix_encoder_write($e, str_repeat("\0\0\0\0", 500)); });',
];
foreach (['wav', 'flac', 'aiff', 'caf'] as $type) {
    foreach ($ends as $end => $code) {
        $path = "$dir/out.$type";
        @unlink($path);
        $process = proc_open([PHP_BINARY, '-n', '-d', "extension=$module", '-d', 'display_errors=0', '-r',
                              $prelude . $code, $path, $type], [1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes);
        stream_get_contents($pipes[1]);
        stream_get_contents($pipes[2]);
        $status = proc_close($process);
        $info = sox_info($path);
        $want = $end === 'inside a shutdown function' ? 3500 : 3000;
        // Without the engine's allocator (memcheck) memory_limit is not enforced.
        $exit = ['exit()' => [3], 'an exception' => [255], 'a fatal error' => [255],
                 'memory_limit' => getenv('USE_ZEND_ALLOC') === '0' ? [0, 255] : [255]][$end] ?? [0];
        printf("%-4s %-27s %s: %s\n", $type, $end, in_array($status, $exit, true) ? 'ended as it should' : "EXIT $status",
               $info['frames'] === $want ? "$want frames, the header says so" : "{$info['frames']} FRAMES");
    }
}

// Output that cannot seek: the whole file comes out at the request's end.
foreach (['wav', 'flac'] as $type) {
    $process = proc_open([PHP_BINARY, '-n', '-d', "extension=$module", '-r', $prelude . 'exit(0);', 'php://output', $type],
                         [1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes);
    file_put_contents("$dir/piped.$type", stream_get_contents($pipes[1]));
    stream_get_contents($pipes[2]);
    proc_close($process);
    echo "php://output $type at exit(): ", sox_info("$dir/piped.$type")['frames'], " frames\n";
}

// A stream wrapper whose write calls exit(): the encoder stops, and the file is finished.
$wrapper = <<<'PHP'
class Quits { public $context; private $f;
  function stream_open($p, $m, $o, &$x) { $this->f = fopen($GLOBALS['argv'][1], 'w+'); return true; }
  function stream_write($d) { static $n = 0; if (++$n === 5) exit(4); return fwrite($this->f, $d); }
  function stream_seek($o, $w) { return fseek($this->f, $o, $w) === 0; }
  function stream_tell() { return ftell($this->f); }
  function stream_read($c) { return fread($this->f, $c); }
  function stream_eof() { return feof($this->f); }
}
stream_wrapper_register('quits', 'Quits');
$e = sondrix_encoder_open('quits://x', 'wav', 8000, 2, ALC_SHORT_SOFT);
for ($i = 0; $i < 10; $i++) { sondrix_encoder_write($e, str_repeat("\1\0\1\0", 1000)); }
PHP;
$process = proc_open([PHP_BINARY, '-n', '-d', "extension=$module", '-r', $wrapper, "$dir/quits.wav"],
                     [1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes);
$out = stream_get_contents($pipes[1]) . stream_get_contents($pipes[2]);
echo 'a wrapper that exits: status ', proc_close($process), ', ', trim($out) === '' ? 'no output' : $out, ', ',
    sox_info("$dir/quits.wav")['frames'], " frames in a whole file\n";

// Killed while it writes, 2.5 s in pieces of 0.1 s: no shutdown runs, yet the header tells
// all but the last second at most, and what it tells is what was written.
$killed = <<<'PHP'
$e = sondrix_encoder_open($argv[1], $argv[2], 8000, 2, ALC_SHORT_SOFT);
for ($i = 0; $i < 25; $i++) {
    sondrix_encoder_write($e, str_repeat(pack('s2', 100 * $i, -100 * $i), 800));
}
echo "written\n";
sleep(30);
PHP;
foreach (['wav', 'aiff', 'caf'] as $type) {
    $process = proc_open([PHP_BINARY, '-n', '-d', "extension=$module", '-r', $killed, "$dir/killed.$type", $type],
                         [1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes);
    fgets($pipes[1]);
    proc_terminate($process, 9);
    proc_close($process);
    $told = sox_info("$dir/killed.$type")['frames'];
    $written = '';
    for ($i = 0; $i < intdiv($told, 800); $i++) {
        $written .= str_repeat(pack('s2', 100 * $i, -100 * $i), 800);
    }
    printf("killed, %-4s: the header tells %s, %s\n", $type, $told > 0 && 20000 - $told < 8000 ? 'all but the last second at most' : "$told FRAMES",
           sox_raw("$dir/killed.$type") === $written ? 'the frames written' : 'OTHER FRAMES');
}
remove_tree($dir);
?>
--EXPECT--
wav  dropped                     ended as it should: 3000 frames, the header says so
wav  left open                   ended as it should: 3000 frames, the header says so
wav  exit()                      ended as it should: 3000 frames, the header says so
wav  an exception                ended as it should: 3000 frames, the header says so
wav  a fatal error               ended as it should: 3000 frames, the header says so
wav  memory_limit                ended as it should: 3000 frames, the header says so
wav  inside a shutdown function  ended as it should: 3500 frames, the header says so
flac dropped                     ended as it should: 3000 frames, the header says so
flac left open                   ended as it should: 3000 frames, the header says so
flac exit()                      ended as it should: 3000 frames, the header says so
flac an exception                ended as it should: 3000 frames, the header says so
flac a fatal error               ended as it should: 3000 frames, the header says so
flac memory_limit                ended as it should: 3000 frames, the header says so
flac inside a shutdown function  ended as it should: 3500 frames, the header says so
aiff dropped                     ended as it should: 3000 frames, the header says so
aiff left open                   ended as it should: 3000 frames, the header says so
aiff exit()                      ended as it should: 3000 frames, the header says so
aiff an exception                ended as it should: 3000 frames, the header says so
aiff a fatal error               ended as it should: 3000 frames, the header says so
aiff memory_limit                ended as it should: 3000 frames, the header says so
aiff inside a shutdown function  ended as it should: 3500 frames, the header says so
caf  dropped                     ended as it should: 3000 frames, the header says so
caf  left open                   ended as it should: 3000 frames, the header says so
caf  exit()                      ended as it should: 3000 frames, the header says so
caf  an exception                ended as it should: 3000 frames, the header says so
caf  a fatal error               ended as it should: 3000 frames, the header says so
caf  memory_limit                ended as it should: 3000 frames, the header says so
caf  inside a shutdown function  ended as it should: 3500 frames, the header says so
php://output wav at exit(): 3000 frames
php://output flac at exit(): 3000 frames
a wrapper that exits: status 4, no output, 2000 frames in a whole file
killed, wav : the header tells all but the last second at most, the frames written
killed, aiff: the header tells all but the last second at most, the frames written
killed, caf : the header tells all but the last second at most, the frames written
